/*
 * Puts a Direct3D 8 device on the engine window and publishes it through the host, then supplies
 * textures and copies pixels in and out for checking. The constructor must succeed before textures
 * can be made; a failure leaves the device null, and the methods that need it return null or
 * false. Textures reach the plug-ins through records whose addresses go into a bitmap's word or
 * the host's skin table. Pixel access goes through a lock, a whole-level copy and an unlock, so a
 * TextureLevel stays usable after the surface is released.
 */
#include "host_d3d8.h"

#include <cstring>

namespace host {
namespace {

// Every byte of a locked rectangle, whole rows at its pitch.
void CopyOut(const D3DLOCKED_RECT& locked, const D3DSURFACE_DESC& desc, TextureLevel* level) {
  level->format = desc.Format;
  level->width = desc.Width;
  level->height = desc.Height;
  level->pitch = locked.Pitch;
  const auto* bits = static_cast<const uint8_t*>(locked.pBits);
  // The size is rows times pitch, not width: 4 rows at a pitch of 32 give 128 bytes, whatever the
  // pixel format.
  level->bytes.assign(bits, bits + static_cast<size_t>(desc.Height) * locked.Pitch);
}

// Creating the Direct3D object enumerates the adapter, which costs a GL
// context and a large part of a second. The object keeps nothing of a
// device's, so the process makes it once and every host takes a reference.
IDirect3D8* SharedDirect3D() {
  // The static pointer keeps the creation reference, so a host's Release never destroys the shared
  // object. A failed creation is remembered as null and not tried again.
  static IDirect3D8* const shared = Direct3DCreate8(D3D_SDK_VERSION);
  if (shared != nullptr) shared->AddRef();
  return shared;
}

}  // namespace

uint32_t TextureLevel::Pixel32(UINT x, UINT y) const {
  uint32_t value;
  // memcpy reads the pixel without needing an aligned address. With a pitch of 64, pixel (3, 2)
  // starts at byte 2 * 64 + 3 * 4 = 140. x and y must lie inside the level, as nothing checks them
  // here.
  std::memcpy(&value, Row(y) + x * 4, 4);
  return value;
}

uint16_t TextureLevel::Pixel16(UINT x, UINT y) const {
  uint16_t value;
  std::memcpy(&value, Row(y) + x * 2, 2);
  return value;
}

Direct3D8Host::Direct3D8Host(EngineHost& host, int width, int height) : host_(host) {
  // The window comes first because the device is created on its handle.
  host_.ShowEngineWindow(width, height);
  direct3D_ = SharedDirect3D();
  if (direct3D_ == nullptr) {
    failure_ = "Direct3DCreate8 failed";
    return;
  }
  D3DDISPLAYMODE mode{};
  direct3D_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode);
  D3DPRESENT_PARAMETERS present{};
  present.BackBufferWidth = width;
  present.BackBufferHeight = height;
  // A windowed Direct3D 8 device needs a back buffer that matches the desktop format, so the
  // current mode supplies it.
  present.BackBufferFormat = mode.Format;
  present.BackBufferCount = 1;
  present.SwapEffect = D3DSWAPEFFECT_DISCARD;
  present.hDeviceWindow = host_.Window();
  present.Windowed = TRUE;
  // Without this flag the LockRect in ReadBackBuffer would fail.
  present.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  HRESULT result = direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, host_.Window(),
                                           D3DCREATE_SOFTWARE_VERTEXPROCESSING, &present,
                                           &device_);
  if (FAILED(result)) {
    device_ = nullptr;
    failure_ = "CreateDevice failed: " + std::to_string(static_cast<long>(result));
    return;
  }
  host_.SetDirect3D(direct3D_, device_);
}

Direct3D8Host::~Direct3D8Host() {
  // The pointers leave the DirectX record before the objects behind them are released. Textures
  // then go before the device that made them.
  host_.SetDirect3D(nullptr, nullptr);
  for (IDirect3DTexture8* texture : textures_) texture->Release();
  if (device_ != nullptr) device_->Release();
  if (direct3D_ != nullptr) direct3D_->Release();
}

IDirect3DTexture8* Direct3D8Host::CreateTexture(D3DFORMAT format, UINT width, UINT height) {
  if (device_ == nullptr) return nullptr;
  IDirect3DTexture8* texture = nullptr;
  if (FAILED(device_->CreateTexture(width, height, 1, 0, format, D3DPOOL_MANAGED, &texture))) {
    return nullptr;
  }
  // The list holds the creation reference, which the destructor releases, so callers must not
  // release the texture themselves.
  textures_.push_back(texture);
  return texture;
}

engine::TextureRecord* Direct3D8Host::NewTextureRecord(IDirect3DTexture8* texture) {
  // Records are allocated singly so that their addresses stay fixed when the vector grows; bitmaps
  // and skins hold those raw addresses.
  records_.push_back(std::make_unique<engine::TextureRecord>());
  engine::TextureRecord* record = records_.back().get();
  *record = engine::TextureRecord{};
  record->texture = texture;
  return record;
}

IDirect3DTexture8* Direct3D8Host::CreateBmapTexture(void* bmap, D3DFORMAT format, UINT width,
                                                    UINT height) {
  IDirect3DTexture8* texture = CreateTexture(format, width, height);
  if (texture != nullptr) {
    // The address must fit a 32-bit word, so this relies on a 32-bit build. If the texture could
    // not be made, the word keeps its former value.
    engine::Word(bmap, engine::bmap::kTextureRecord) =
        static_cast<int32_t>(reinterpret_cast<intptr_t>(NewTextureRecord(texture)));
  }
  return texture;
}

IDirect3DTexture8* Direct3D8Host::CreateSkinTexture(void* entity, D3DFORMAT format, UINT width,
                                                    UINT height) {
  IDirect3DTexture8* texture = CreateTexture(format, width, height);
  if (texture != nullptr) host_.SetSkinTexture(entity, NewTextureRecord(texture));
  return texture;
}

bool Direct3D8Host::ReadLevel(IDirect3DTexture8* texture, TextureLevel* level) {
  D3DSURFACE_DESC desc{};
  if (texture == nullptr || FAILED(texture->GetLevelDesc(0, &desc))) return false;
  D3DLOCKED_RECT locked{};
  if (FAILED(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY))) return false;
  // The copy has to happen before UnlockRect, after which pBits is no longer valid. On a false
  // return the caller's level is untouched.
  CopyOut(locked, desc, level);
  texture->UnlockRect(0);
  return true;
}

bool Direct3D8Host::WriteLevel(IDirect3DTexture8* texture, const TextureLevel& level) {
  D3DSURFACE_DESC desc{};
  if (texture == nullptr || FAILED(texture->GetLevelDesc(0, &desc))) return false;
  D3DLOCKED_RECT locked{};
  if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return false;
  size_t size = static_cast<size_t>(desc.Height) * locked.Pitch;
  // Rows are copied in one block, so both pitches must agree. A level with more bytes than needed
  // is accepted and the surplus ignored; width and format are not compared.
  bool fits = locked.Pitch == level.pitch && level.bytes.size() >= size;
  if (fits) std::memcpy(locked.pBits, level.bytes.data(), size);
  texture->UnlockRect(0);
  return fits;
}

bool Direct3D8Host::FillLevel(IDirect3DTexture8* texture, uint8_t value) {
  // Reading first gives the buffer the pitch and size that WriteLevel demands.
  TextureLevel level;
  if (!ReadLevel(texture, &level)) return false;
  std::memset(level.bytes.data(), value, level.bytes.size());
  return WriteLevel(texture, level);
}

// Call this before the frame is presented: with the discard swap effect the contents are undefined
// afterwards. GetBackBuffer adds a reference, released whether or not the lock succeeds.
bool Direct3D8Host::ReadBackBuffer(TextureLevel* level) const {
  if (device_ == nullptr) return false;
  IDirect3DSurface8* surface = nullptr;
  if (FAILED(device_->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &surface))) return false;
  D3DSURFACE_DESC desc{};
  surface->GetDesc(&desc);
  D3DLOCKED_RECT locked{};
  bool read = SUCCEEDED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY));
  if (read) {
    CopyOut(locked, desc, level);
    surface->UnlockRect();
  }
  surface->Release();
  return read;
}

}  // namespace host
