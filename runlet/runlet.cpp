// The launcher: starts the engine with its 80 MB memory arena, minimised,
// and ends at once with what the start returned. Its own command line is
// not passed on.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return static_cast<int>(WinExec("game.rpf -nx 80", SW_SHOWMINIMIZED));
}
