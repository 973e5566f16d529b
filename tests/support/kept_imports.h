// Tests load and free the plug-ins for every case, so that each starts from
// fresh globals. Freeing them also unloaded the system libraries they
// import, and loading them again initialised those anew: most of a case's
// time. Kept loaded, the system libraries load once per test program.
#pragma once

#include <windows.h>

namespace testing_support {

// Pins every library that `module` imports for the rest of the process.
void KeepImportsLoaded(HMODULE module);

}  // namespace testing_support
