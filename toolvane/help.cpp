// Compiled HTML help files, shown for the engine window.
#include <windows.h>
#include <htmlhelp.h>

#include "desktop.h"
#include "engine_window.h"
#include "result_strings.h"

namespace toolvane {

engine::var OpenHelpFile(const char* file) {
  HtmlHelpA(EngineWindow(), file, HH_DISPLAY_TOPIC, 0);  // a missing file too gives 1
  return kDone;
}

}  // namespace toolvane
