// Times Toolvane's file functions beside the plain operations they build on:
// one positional write (which rewrites the whole file) against a copy of the
// same file, and a million typed slot writes and reads against the same loop
// on std::fstream.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine_host.h"
#include "host_numbers.h"

namespace {

using Clock = std::chrono::steady_clock;
using host::IntToVar;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The best of `runs` timings of `work`, in milliseconds.
template <typename Work>
double Best(int runs, Work work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    Clock::time_point start = Clock::now();
    work();
    best = std::min(best, MillisecondsSince(start));
  }
  return best;
}

void WritePattern(const std::string& path, size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + i / 977);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

class Bench {
 public:
  Bench() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    folder_ = std::string(base) + "pwbench_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    host_.LoadPlugins(host::PluginFolder());
  }
  ~Bench() {
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  std::string File(const std::string& name) {
    files_.push_back(folder_ + "\\" + name);
    return files_.back();
  }
  int32_t Text(const std::string& text) {
    return reinterpret_cast<int32_t>(
        host_.DefineString("text_" + std::to_string(++strings_), text, 600));
  }
  // Bound once, as the engine binds a script function at its first call.
  host::PluginFunction Function(const char* name) { return host_.Bind(name); }

 private:
  host::EngineHost host_;
  std::string folder_;
  std::vector<std::string> files_;
  int strings_ = 0;
};

void PositionalWrites(Bench& bench) {
  struct Size {
    const char* label;
    size_t bytes;
    int runs;
  } sizes[] = {{"1 KiB", 1024, 200}, {"1 MiB", 1 << 20, 20}, {"32 MiB", 32u << 20, 5}};
  host::PluginFunction writeIntPos = bench.Function("DllWriteIntPos");
  std::printf("positional write (DllWriteIntPos, 4 bytes replaced mid-file) beside CopyFileA\n");
  std::printf("%8s %14s %14s %8s\n", "size", "copy ms", "write ms", "ratio");
  for (const Size& size : sizes) {
    std::string source = bench.File("source.bin");
    std::string copy = bench.File("copy.bin");
    WritePattern(source, size.bytes);
    double copyMs = Best(size.runs, [&] { CopyFileA(source.c_str(), copy.c_str(), FALSE); });
    int32_t name = bench.Text(source);
    int32_t position = IntToVar(static_cast<int32_t>(std::min<size_t>(size.bytes / 2, 2000000)));
    int32_t result = 0;
    double writeMs = Best(size.runs, [&] {
      result = writeIntPos(position, IntToVar(7), IntToVar(4), name);
    });
    std::printf("%8s %14.3f %14.3f %8.2f%s\n", size.label, copyMs, writeMs, writeMs / copyMs,
                result == IntToVar(1) ? "" : "  (write failed)");
  }
}

void SlotLoops(Bench& bench) {
  constexpr int kValues = 1000000;
  host::PluginFunction open = bench.Function("DllFOpen");
  host::PluginFunction close = bench.Function("DllFClose");
  host::PluginFunction writeInt = bench.Function("DllWriteInt");
  host::PluginFunction readInt = bench.Function("DllReadInt");
  std::string slotFile = bench.File("slots.bin");
  std::string streamFile = bench.File("stream.bin");
  int32_t name = bench.Text(slotFile);

  double slotWrite = Best(3, [&] {
    int32_t h = open(name, IntToVar(1), IntToVar(1), 0);
    for (int i = 0; i < kValues; ++i) writeInt(h, IntToVar(i & 0xFFFFF), 0, 0);
    close(h, 0, 0, 0);
  });
  long long slotSum = 0;
  double slotRead = Best(3, [&] {
    slotSum = 0;
    int32_t h = open(name, IntToVar(5), IntToVar(1), 0);
    for (int i = 0; i < kValues; ++i) slotSum += readInt(h, 0, 0, 0) >> 10;
    close(h, 0, 0, 0);
  });

  double streamWrite = Best(3, [&] {
    std::ofstream out(streamFile, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kValues; ++i) {
      int32_t value = i & 0xFFFFF;
      out.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
  });
  long long streamSum = 0;
  double streamRead = Best(3, [&] {
    streamSum = 0;
    std::ifstream in(streamFile, std::ios::binary);
    for (int i = 0; i < kValues; ++i) {
      int32_t value = 0;
      in.read(reinterpret_cast<char*>(&value), sizeof value);
      streamSum += value;
    }
  });

  std::printf("\na million 32-bit integers: slot functions beside std::fstream\n");
  std::printf("%8s %14s %14s %8s\n", "", "fstream ms", "slots ms", "ratio");
  std::printf("%8s %14.1f %14.1f %8.2f\n", "write", streamWrite, slotWrite, slotWrite / streamWrite);
  std::printf("%8s %14.1f %14.1f %8.2f%s\n", "read", streamRead, slotRead, slotRead / streamRead,
              slotSum == streamSum ? "" : "  (values differ)");
}

}  // namespace

int main() {
  Bench bench;
  PositionalWrites(bench);
  SlotLoops(bench);
  return 0;
}
