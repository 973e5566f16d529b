// Writes its command line and show state to "launched.txt" beside itself.
#include <windows.h>

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  folder = folder.substr(0, folder.find_last_of('\\'));
  // Written under a temporary name and renamed once closed, so a test waiting for launched.txt
  // finds both lines complete.
  std::string partial = folder + "\\launched.tmp";
  if (FILE* out = std::fopen(partial.c_str(), "wb")) {
    // A minimised start puts 2 on the second line.
    std::fprintf(out, "%s\n%d\n", GetCommandLineA(), show);
    std::fclose(out);
    MoveFileA(partial.c_str(), (folder + "\\launched.txt").c_str());
  }
  return 0;
}
