// The common open and save dialogs. A confirmed choice writes the file title
// into "DllReceiveStr1" and the full path into "DllReceiveStr2" and gives 1;
// a cancel or failure writes nothing and gives 0.
#pragma once

#include "script_string.h"
#include "result_codes.h"

namespace toolvane {

// The filter's "|" separators become zero bytes in the script's own buffer.
engine::var OpenFileDialog(engine::ScriptString* title, engine::ScriptString* filter,
                           engine::ScriptString* initialDirectory);
engine::var SaveFileDialog(engine::ScriptString* title, engine::ScriptString* filter,
                           engine::ScriptString* initialDirectory,
                           engine::ScriptString* defaultExtension);

}  // namespace toolvane
