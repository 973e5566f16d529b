// Exits with the integer that DllGetWindowsVersion gives the scripts (100
// when the plug-ins cannot be loaded).
#include "engine_host.h"
#include "var.h"

int main() {
  host::EngineHost engine;
  if (engine.LoadPlugins(host::PluginFolder()) < 1) return 100;
  return engine::VarToInt(engine.Call("DllGetWindowsVersion"));
}
