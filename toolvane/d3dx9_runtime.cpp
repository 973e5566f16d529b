/*
 * Forwards three D3DX calls to d3dx9_43.dll, which is loaded at run time on the first call of any
 * of them. The wrappers share one table of function pointers, filled once; each checks its own
 * entry and answers E_NOTIMPL when it is null. A failed load is not tried again in the same
 * process.
 */
#include "d3dx9_runtime.h"

namespace toolvane {
namespace d3dx {
namespace {

struct Runtime {
  // The types come from the D3DX header, so a pointer cannot drift from its declaration; decltype
  // does not evaluate the name and needs no import library. Null means not found.
  decltype(&::D3DXSaveSurfaceToFileInMemory) saveToMemory = nullptr;
  decltype(&::D3DXLoadSurfaceFromSurface) loadFromSurface = nullptr;
  decltype(&::D3DXGetImageInfoFromFileA) imageInfo = nullptr;
};

template <typename Function>
void Resolve(HMODULE library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// Looked up once; the library then stays loaded for the life of the
// process (freeing it while the plug-in unloads would run its detach code
// under the loader's lock).
const Runtime& TheRuntime() {
  static const Runtime runtime = [] {
    Runtime found;
    if (HMODULE library = LoadLibraryA("d3dx9_43.dll")) {
      Resolve(library, "D3DXSaveSurfaceToFileInMemory", &found.saveToMemory);
      Resolve(library, "D3DXLoadSurfaceFromSurface", &found.loadFromSurface);
      Resolve(library, "D3DXGetImageInfoFromFileA", &found.imageInfo);
    }
    return found;
  }();
  return runtime;
}

}  // namespace

HRESULT SaveSurfaceToFileInMemory(ID3DXBuffer** encoded, D3DXIMAGE_FILEFORMAT format,
                                  IDirect3DSurface9* surface, const RECT* rect) {
  const Runtime& runtime = TheRuntime();
  if (runtime.saveToMemory == nullptr) return E_NOTIMPL;
  return runtime.saveToMemory(encoded, format, surface, nullptr, rect);
}

HRESULT LoadSurfaceFromSurface(IDirect3DSurface9* target, IDirect3DSurface9* source,
                               const RECT* sourceRect) {
  const Runtime& runtime = TheRuntime();
  if (runtime.loadFromSurface == nullptr) return E_NOTIMPL;
  // Null palettes and a null target rectangle mean no palette and the whole target; the final 0
  // turns colour keying off.
  return runtime.loadFromSurface(target, nullptr, nullptr, source, nullptr, sourceRect,
                                 D3DX_FILTER_NONE, 0);
}

HRESULT GetImageInfoFromFile(const char* file, D3DXIMAGE_INFO* info) {
  const Runtime& runtime = TheRuntime();
  if (runtime.imageInfo == nullptr) return E_NOTIMPL;
  return runtime.imageInfo(file, info);
}

}  // namespace d3dx
}  // namespace toolvane
