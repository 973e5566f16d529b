// Exits with the integer that DllGetWindowsVersion gives the scripts (100
// when the plug-ins cannot be loaded).
#include "engine_host.h"
#include "host_numbers.h"

int main() {
  host::EngineHost engine;
  if (engine.LoadPlugins(host::PluginFolder()) < 1) return 100;
  return host::VarToInt(engine.Call("DllGetWindowsVersion"));
}
