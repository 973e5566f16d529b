// The engine's Direct3D 8 side: a windowed device on the shown engine
// window, handed to the plug-ins through the DirectXRecord, and textures for
// bitmaps and entity skins as the engine makes them. Needs a display.
// (Direct3D 8 and 9 headers cannot meet in one source file: keep this
// header out of files that use Direct3D 9.)
#pragma once

#include <windows.h>
#include <d3d8.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine_host.h"

namespace host {

// Level 0 of a texture or a surface, copied out row by row at its pitch.
struct TextureLevel {
  D3DFORMAT format = D3DFMT_UNKNOWN;
  UINT width = 0;
  UINT height = 0;
  INT pitch = 0;
  std::vector<uint8_t> bytes;  // height x pitch, padding included

  const uint8_t* Row(UINT row) const { return bytes.data() + row * pitch; }
  uint32_t Pixel32(UINT x, UINT y) const;
  uint16_t Pixel16(UINT x, UINT y) const;
};

class Direct3D8Host {
 public:
  // Shows the engine window with a client area of width x height, creates
  // the Direct3D 8 object and a HAL device on it with a lockable back
  // buffer, and sets DirectXRecord words 10 and 11.
  Direct3D8Host(EngineHost& host, int width, int height);
  // Clears words 10 and 11 and releases every texture and the device.
  ~Direct3D8Host();
  Direct3D8Host(const Direct3D8Host&) = delete;
  Direct3D8Host& operator=(const Direct3D8Host&) = delete;

  bool Ready() const { return device_ != nullptr; }
  const std::string& Failure() const { return failure_; }
  IDirect3D8* Direct3D() const { return direct3D_; }
  IDirect3DDevice8* Device() const { return device_; }

  // A managed texture whose level 0 the plug-ins can lock; null on failure.
  IDirect3DTexture8* CreateTexture(D3DFORMAT format, UINT width, UINT height);
  // A TextureRecord (word 0 the texture, which may be null), kept by the host.
  engine::TextureRecord* NewTextureRecord(IDirect3DTexture8* texture);
  // The bitmap's texture: BMAP word 9 points to its record.
  IDirect3DTexture8* CreateBmapTexture(void* bmap, D3DFORMAT format, UINT width, UINT height);
  // The entity's current skin, answered by the SkinTexture service.
  IDirect3DTexture8* CreateSkinTexture(void* entity, D3DFORMAT format, UINT width, UINT height);

  // Copies level 0 out, or every byte of it (padding included) in.
  static bool ReadLevel(IDirect3DTexture8* texture, TextureLevel* level);
  static bool WriteLevel(IDirect3DTexture8* texture, const TextureLevel& level);
  // Sets every byte of level 0, padding included, to `value`.
  static bool FillLevel(IDirect3DTexture8* texture, uint8_t value);

  // The back buffer (the render target of a frame) as it is now.
  bool ReadBackBuffer(TextureLevel* level) const;

 private:
  EngineHost& host_;
  IDirect3D8* direct3D_ = nullptr;
  IDirect3DDevice8* device_ = nullptr;
  std::vector<IDirect3DTexture8*> textures_;
  std::vector<std::unique_ptr<engine::TextureRecord>> records_;
  std::string failure_;
};

}  // namespace host
