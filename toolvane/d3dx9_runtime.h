// The three D3DX9 functions the graphics functions use, looked up in the
// DirectX runtime's d3dx9_43.dll at first use. The plug-in then loads on a
// machine without that runtime; there the calls fail and the graphics
// functions give their failure results.
#pragma once

#include <d3d9.h>
#include <d3dx9.h>

namespace toolvane {
namespace d3dx {

HRESULT SaveSurfaceToFileInMemory(ID3DXBuffer** encoded, D3DXIMAGE_FILEFORMAT format,
                                  IDirect3DSurface9* surface, const RECT* rect);
HRESULT LoadSurfaceFromSurface(IDirect3DSurface9* target, IDirect3DSurface9* source,
                               const RECT* sourceRect);
HRESULT GetImageInfoFromFile(const char* file, D3DXIMAGE_INFO* info);

}  // namespace d3dx
}  // namespace toolvane
