/*
 * Walks a loaded module's import table and pins each library named there, so that unloading the
 * module leaves them in memory.
 */
#include "kept_imports.h"

namespace testing_support {

void KeepImportsLoaded(HMODULE module) {
  if (module == nullptr) return;
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0 || imports.Size == 0) return;
  // The table ends with an entry whose Name is 0.
  for (const auto* entry =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    HMODULE library = nullptr;
    // A pinned library stays until the process ends, so the handle needs no release.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const char*>(base + entry->Name), &library);
  }
}

}  // namespace testing_support
