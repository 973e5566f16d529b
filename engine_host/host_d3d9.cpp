/*
 * Puts a Direct3D 9 device on the host's existing window and paints its back buffer or new bitmap
 * textures from a colour function. The constructor publishes the device through the host, and the
 * drawing methods return false or null without one. Both paths lock a surface and hand it to one
 * fill routine, which is why both use 32-bit pixel formats. The destructor withdraws the pointers
 * before it releases anything.
 */
#include "host_d3d9.h"

namespace host {
namespace {

// Rows start Pitch bytes apart, which may exceed width * 4; any padding is left alone. The result
// is true so that the call can end an && chain.
bool FillRect(const D3DLOCKED_RECT& locked, int width, int height,
              const PixelColour& colour) {
  auto* rows = static_cast<unsigned char*>(locked.pBits);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(rows + y * locked.Pitch);
    for (int x = 0; x < width; ++x) row[x] = colour(x, y);
  }
  return true;
}

// Creating the Direct3D object enumerates the adapter, which costs a GL
// context and a large part of a second. The object keeps nothing of a
// device's, so the process makes it once and every host takes a reference.
IDirect3D9* SharedDirect3D() {
  // The static keeps one reference for the whole process, and each caller gets another to release.
  static IDirect3D9* const shared = Direct3DCreate9(D3D_SDK_VERSION);
  if (shared != nullptr) shared->AddRef();
  return shared;
}

}  // namespace

Direct3D9Host::Direct3D9Host(EngineHost& host, int backBufferWidth,
                             int backBufferHeight)
    : host_(host) {
  direct3D_ = SharedDirect3D();
  if (direct3D_ == nullptr) return;
  D3DPRESENT_PARAMETERS present{};
  present.BackBufferWidth = static_cast<UINT>(backBufferWidth);
  present.BackBufferHeight = static_cast<UINT>(backBufferHeight);
  // A fixed 32-bit format, since FillRect writes one uint32_t per pixel.
  present.BackBufferFormat = D3DFMT_X8R8G8B8;
  present.BackBufferCount = 1;
  present.SwapEffect = D3DSWAPEFFECT_DISCARD;
  present.hDeviceWindow = host.Window();
  present.Windowed = TRUE;
  present.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  if (FAILED(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL,
                                     host.Window(),
                                     D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                     &present, &device_))) {
    device_ = nullptr;
    return;
  }
  host.SetDirect3D(direct3D_, device_);
}

Direct3D9Host::~Direct3D9Host() {
  // The record is cleared first, then textures go before their device.
  host_.SetDirect3D(nullptr, nullptr);
  for (IDirect3DTexture9* texture : textures_) texture->Release();
  if (device_ != nullptr) device_->Release();
  if (direct3D_ != nullptr) direct3D_->Release();
}

bool Direct3D9Host::FillBackBuffer(const PixelColour& colour) {
  if (device_ == nullptr) return false;
  IDirect3DSurface9* backBuffer = nullptr;
  if (FAILED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer))) {
    return false;
  }
  D3DSURFACE_DESC desc{};
  backBuffer->GetDesc(&desc);
  D3DLOCKED_RECT locked{};
  bool filled = SUCCEEDED(backBuffer->LockRect(&locked, nullptr, 0)) &&
                FillRect(locked, static_cast<int>(desc.Width),
                         static_cast<int>(desc.Height), colour);
  // FillRect returns true, so filled is set exactly when the lock succeeded and the unlock matches
  // it.
  if (filled) backBuffer->UnlockRect();
  backBuffer->Release();
  return filled;
}

IDirect3DTexture9* Direct3D9Host::AttachTexture(void* bmap, int width, int height,
                                                const PixelColour& colour) {
  if (device_ == nullptr) return nullptr;
  IDirect3DTexture9* texture = nullptr;
  if (FAILED(device_->CreateTexture(static_cast<UINT>(width), static_cast<UINT>(height),
                                    1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture,
                                    nullptr))) {
    return nullptr;
  }
  // The texture is listed at once, so the destructor releases it whatever follows.
  textures_.push_back(texture);
  D3DLOCKED_RECT locked{};
  if (SUCCEEDED(texture->LockRect(0, &locked, nullptr, 0))) {
    FillRect(locked, width, height, colour);
    texture->UnlockRect(0);
  }
  auto record = std::make_unique<engine::TextureRecord>();
  record->texture = texture;
  engine::Word(bmap, engine::bmap::kTextureRecord) =
      static_cast<int32_t>(reinterpret_cast<intptr_t>(record.get()));
  // Moving the pointer transfers ownership but not the record itself, so the address just stored
  // in the bitmap stays valid. Attaching again points the bitmap to a new record, while the old
  // texture lives until the destructor.
  records_.push_back(std::move(record));
  return texture;
}

}  // namespace host
