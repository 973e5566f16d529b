// Direct3D 9 for the stand-in engine: an object and a device on the engine
// window, handed to the plug-ins through the DirectX record, and textures
// for script bitmaps. Direct3D 8 lives in files of its own (its header
// cannot share a source file with this one).
#pragma once

#include <d3d9.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine_host.h"

namespace host {

// The colour of pixel (x, y) as 0xAARRGGBB.
using PixelColour = std::function<uint32_t(int x, int y)>;

class Direct3D9Host {
 public:
  // A windowed device with a lockable X8R8G8B8 back buffer of the given
  // size on the host's window; Ready() tells whether it could be made
  // (it cannot without a display).
  Direct3D9Host(EngineHost& host, int backBufferWidth, int backBufferHeight);
  ~Direct3D9Host();  // takes both out of the DirectX record and frees them
  Direct3D9Host(const Direct3D9Host&) = delete;
  Direct3D9Host& operator=(const Direct3D9Host&) = delete;

  bool Ready() const { return device_ != nullptr; }
  IDirect3D9* Direct3D() const { return direct3D_; }
  IDirect3DDevice9* Device() const { return device_; }

  // Writes every pixel of the back buffer.
  bool FillBackBuffer(const PixelColour& colour);
  // A managed A8R8G8B8 texture of one level, filled pixel by pixel and made
  // the first tile's texture of the BMAP (as the engine does once it has
  // created the bitmap's texture). Owned by this object.
  IDirect3DTexture9* AttachTexture(void* bmap, int width, int height,
                                   const PixelColour& colour);

 private:
  EngineHost& host_;
  IDirect3D9* direct3D_ = nullptr;
  IDirect3DDevice9* device_ = nullptr;
  std::vector<IDirect3DTexture9*> textures_;
  std::vector<std::unique_ptr<engine::TextureRecord>> records_;
};

}  // namespace host
