/*
 * Answers script queries about image files and the display device, and writes screenshots and
 * engine bitmaps to disk. A screenshot takes two script calls: SetScreenshotRect leaves the
 * rectangle in shared state, and SaveScreenshot later cuts it out of the back buffer. Both savers
 * end in SaveSurface, which encodes in memory, so a failed encode never touches the target file.
 */
#include "graphics.h"

#include "d3dx9_runtime.h"

#include <string>

#include "engine_binding.h"
#include "result_strings.h"
#include "safe_replace.h"
#include "script_objects.h"

namespace toolvane {
namespace {

// Right and bottom exclusive, as Direct3D rectangles are.
RECT screenshotRect{0, 0, 0, 0};

// Borrowed from the engine without taking a reference, so callers must not release it. Null when
// there is no record, and also when the record holds no device.
IDirect3DDevice9* Device() {
  engine::DirectXRecord* directx = engine::KeptDirectX();
  return directx == nullptr ? nullptr
                            : static_cast<IDirect3DDevice9*>(directx->device);
}

IDirect3D9* Direct3D() {
  engine::DirectXRecord* directx = engine::KeptDirectX();
  return directx == nullptr ? nullptr
                            : static_cast<IDirect3D9*>(directx->direct3D);
}


// The saved file replaces an existing one only once it is complete.
void SaveSurface(const char* file, D3DXIMAGE_FILEFORMAT format,
                 IDirect3DSurface9* surface, const RECT* rect) {
  ID3DXBuffer* encoded = nullptr;
  if (FAILED(d3dx::SaveSurfaceToFileInMemory(&encoded, format, surface, rect)) ||
      encoded == nullptr) {
    return;
  }
  // Built from pointer and length, because image data can contain zero bytes that would end a C
  // string.
  std::string contents(static_cast<const char*>(encoded->GetBufferPointer()),
                       encoded->GetBufferSize());
  encoded->Release();
  common::ReplaceFileContentsSafely(file, contents);
}

// The rectangle of the back buffer as a surface of its own, so that every
// file format can save it whole; null when the rectangle leaves the buffer.
IDirect3DSurface9* CopyOfRect(IDirect3DDevice9* device, IDirect3DSurface9* source,
                              const RECT& rect) {
  // The size must be known before the edges can be checked. Right and bottom may equal it: on a
  // 640 by 480 buffer a right edge of 640 passes and 641 is refused.
  D3DSURFACE_DESC desc{};
  if (FAILED(source->GetDesc(&desc)) || rect.left < 0 || rect.top < 0 ||
      rect.right <= rect.left || rect.bottom <= rect.top ||
      rect.right > static_cast<LONG>(desc.Width) ||
      rect.bottom > static_cast<LONG>(desc.Height)) {
    return nullptr;
  }
  // Exactly the rectangle's size in the source's format: edges 10 and 110 give a width of 100. The
  // caller must release it.
  IDirect3DSurface9* copy = nullptr;
  if (FAILED(device->CreateOffscreenPlainSurface(
          static_cast<UINT>(rect.right - rect.left), static_cast<UINT>(rect.bottom - rect.top),
          desc.Format, D3DPOOL_SYSTEMMEM, &copy, nullptr))) {
    return nullptr;
  }
  if (FAILED(d3dx::LoadSurfaceFromSurface(copy, source, &rect))) {
    copy->Release();
    return nullptr;
  }
  return copy;
}

// The codes are the numeric values of the D3DXIFF constants. For other codes the format stays
// unset, so callers must test the result first.
bool SaveFormat(int32_t code, D3DXIMAGE_FILEFORMAT* format) {
  switch (code) {
    case 0: *format = D3DXIFF_BMP; return true;
    case 4: *format = D3DXIFF_DDS; return true;
    case 6: *format = D3DXIFF_DIB; return true;
    default: return false;
  }
}

}  // namespace

engine::var ImageInfo(const char* file, ImageField field) {
  D3DXIMAGE_INFO info{};  // stays zero when the file cannot be read
  d3dx::GetImageInfoFromFile(file, &info);
  switch (field) {
    case ImageField::kWidth: return engine::IntToVar(static_cast<int32_t>(info.Width));
    case ImageField::kHeight: return engine::IntToVar(static_cast<int32_t>(info.Height));
    case ImageField::kFormat: return engine::IntToVar(static_cast<int32_t>(info.Format));
    case ImageField::kMipLevels: return engine::IntToVar(static_cast<int32_t>(info.MipLevels));
  }
  return engine::kNothing;
}

// The refresh rate belongs to the display mode, the other fields to the device capabilities, so it
// is answered before those are fetched.
engine::var DeviceInfo(DeviceField field) {
  IDirect3DDevice9* device = Device();
  if (device == nullptr) return engine::kNothing;
  if (field == DeviceField::kRefreshRate) {
    D3DDISPLAYMODE mode{};
    device->GetDisplayMode(0, &mode);
    return engine::IntToVar(static_cast<int32_t>(mode.RefreshRate));
  }
  D3DCAPS9 caps{};
  device->GetDeviceCaps(&caps);
  switch (field) {
    case DeviceField::kMaxTextureWidth: return engine::IntToVar(static_cast<int32_t>(caps.MaxTextureWidth));
    case DeviceField::kMaxTextureHeight: return engine::IntToVar(static_cast<int32_t>(caps.MaxTextureHeight));
    case DeviceField::kMaxAnisotropy: return engine::IntToVar(static_cast<int32_t>(caps.MaxAnisotropy));
    case DeviceField::kRefreshRate: break;
  }
  return engine::kNothing;
}

// The device's own answer is not passed on: 1 says only that there was a device to ask.
engine::var EnableFullscreenDialog(bool on) {
  IDirect3DDevice9* device = Device();
  if (device == nullptr) return kNothing;
  device->SetDialogBoxMode(on ? TRUE : FALSE);
  return kDone;
}

// Needs both objects: the device knows the ordinal of the adapter it was created on, and the
// Direct3D object describes that adapter.
engine::var WriteAdapterName() {
  IDirect3DDevice9* device = Device();
  IDirect3D9* direct3D = Direct3D();
  if (device == nullptr || direct3D == nullptr) return kNothing;
  D3DDEVICE_CREATION_PARAMETERS parameters{};
  device->GetCreationParameters(&parameters);
  D3DADAPTER_IDENTIFIER9 identifier{};
  direct3D->GetAdapterIdentifier(parameters.AdapterOrdinal, 0, &identifier);
  identifier.Description[sizeof(identifier.Description) - 1] = '\0';
  SetReceiveStr1(identifier.Description);
  return kDone;
}

// Stores without checking; SaveScreenshot and CopyOfRect judge the rectangle later. Adding before
// converting keeps fractions: x 10.5 and width 0.5 give a right edge of 11, where converting each
// first would give 10.
engine::var SetScreenshotRect(engine::var x, engine::var y, engine::var width,
                          engine::var height) {
  // The sums are taken in var arithmetic before the conversion.
  screenshotRect.left = engine::VarToInt(x);
  screenshotRect.top = engine::VarToInt(y);
  screenshotRect.right = engine::VarToInt(x + width);
  screenshotRect.bottom = engine::VarToInt(y + height);
  return engine::UnscaledResult(screenshotRect.bottom);
}

engine::var SaveScreenshot(const char* file, int32_t format) {
  // A rectangle never set, or one starting at column or row 0, is refused.
  if (screenshotRect.left == 0 || screenshotRect.top == 0 ||
      screenshotRect.right == 0 || screenshotRect.bottom == 0) {
    return kNoHandle;
  }
  IDirect3DDevice9* device = Device();
  IDirect3DSurface9* backBuffer = nullptr;
  if (device == nullptr ||
      FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) ||
      backBuffer == nullptr) {
    return kNoHandle;
  }
  D3DXIMAGE_FILEFORMAT fileFormat;
  if (SaveFormat(format, &fileFormat)) {
    // A rectangle reaching outside the buffer gives no copy, so nothing is written and the call
    // still gives 1.
    if (IDirect3DSurface9* part = CopyOfRect(device, backBuffer, screenshotRect)) {
      SaveSurface(file, fileFormat, part, nullptr);
      part->Release();
    }
  }
  backBuffer->Release();
  return kDone;  // also when the format saves nothing
}

engine::var SaveBitmap(const char* bitmapName, const char* file) {
  void* bitmap = engine::FindObjectOfType(bitmapName, engine::kTypeBmap);
  if (bitmap == nullptr) return kNoHandle;
  // The bitmap object holds the record's address as a number, hence the two casts.
  auto* record = reinterpret_cast<engine::TextureRecord*>(
      static_cast<intptr_t>(engine::Word(bitmap, engine::bmap::kTextureRecord)));
  auto* texture = record == nullptr ? nullptr
                                    : static_cast<IDirect3DTexture9*>(record->texture);
  // GetSurfaceLevel adds a reference to the surface, released after saving; the texture stays the
  // engine's and is not released.
  IDirect3DSurface9* surface = nullptr;
  if (texture == nullptr || FAILED(texture->GetSurfaceLevel(0, &surface)) ||
      surface == nullptr) {
    return kNoHandle;
  }
  SaveSurface(file, D3DXIFF_BMP, surface, nullptr);  // the whole top level
  surface->Release();
  return kDone;
}

}  // namespace toolvane
