// Toolvane's file functions beside the plain operations they build on, in
// paired rounds (see paired_rounds.h):
// - a positional overwrite that keeps the file's length beside one
//   positioned write of the same bytes with a flush (open and close
//   included, since the script function opens the file by name);
// - a positional insert and a byte erase beside the durable rewrite: a copy
//   of the file, flushed, renamed over the old one;
// - string and integer reads from a slot beside the same stdio loop.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine_host.h"
#include "paired_rounds.h"
#include "script_string.h"
#include "host_numbers.h"

namespace {

using host::IntToVar;

void WritePattern(const std::string& path, size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + i / 977);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

long long FileLength(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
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

struct Size {
  const char* label;
  size_t bytes;
  int rounds;  // each round one run of the anchor and one of the project
};
const Size kSizes[] = {{"1 KiB", 1024, 81},
                       {"1 MiB", 1 << 20, 51},
                       {"16 MiB", 16u << 20, 15},
                       {"64 MiB", 64u << 20, 9}};
constexpr int kOverwriteRounds = 61;  // the overwrite costs the same at every size
constexpr int kSlotRounds = 31;

// Four bytes at `position` of an existing file, written and flushed.
bool PositionedWrite(const std::string& path, long position, int32_t value) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool done = SetFilePointer(file, position, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
              WriteFile(file, &value, sizeof value, &written, nullptr) &&
              written == sizeof value && FlushFileBuffers(file);
  CloseHandle(file);
  return done;
}

// The durable rewrite: the file copied beside itself, flushed, renamed over.
bool DurableRewrite(const std::string& path, std::vector<char>& chunk) {
  const std::string copy = path + ".copy";
  HANDLE from = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (from == INVALID_HANDLE_VALUE) return false;
  HANDLE to = CreateFileA(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
  bool done = to != INVALID_HANDLE_VALUE;
  DWORD got = 0;
  while (done && ReadFile(from, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) &&
         got > 0) {
    DWORD written = 0;
    done = WriteFile(to, chunk.data(), got, &written, nullptr) && written == got;
  }
  CloseHandle(from);
  if (to != INVALID_HANDLE_VALUE) {
    done = FlushFileBuffers(to) && done;
    CloseHandle(to);
  }
  return done && MoveFileExA(copy.c_str(), path.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void PositionalWrites(Bench& bench) {
  host::PluginFunction writeIntPos = bench.Function("DllWriteIntPos");
  host::PluginFunction erase = bench.Function("DllEreaseBytes");
  std::vector<char> chunk(1 << 20);
  for (const Size& size : kSizes) {
    const std::string path = bench.File("positional.bin");
    WritePattern(path, size.bytes);
    const int32_t name = bench.Text(path);
    const long middle = static_cast<long>(size.bytes / 2);
    const int32_t position = IntToVar(middle);
    bool valid = true;

    bench::Paired overwrite = bench::PairedRounds(
        kOverwriteRounds, 1,
        [&] { valid = writeIntPos(position, IntToVar(7), IntToVar(4), name) == IntToVar(1) && valid; },
        [&] { valid = PositionedWrite(path, middle, 7) && valid; });
    valid = valid && FileLength(path) == static_cast<long long>(size.bytes);
    bench::RatioRow("DllWrite*Pos overwrite (length kept)", size.label, overwrite, 1.5, valid);

    valid = true;
    bench::Paired insert = bench::PairedRounds(
        size.rounds, 1,
        [&] { valid = writeIntPos(position, IntToVar(7), 0, name) == IntToVar(1) && valid; },
        [&] { valid = DurableRewrite(path, chunk) && valid; });
    bench::RatioRow("DllWrite*Pos insert", size.label, insert, 1.2, valid);

    valid = true;
    bench::Paired erased = bench::PairedRounds(
        size.rounds, 1,
        [&] { valid = erase(position, IntToVar(4), name, 0) == IntToVar(1) && valid; },
        [&] { valid = DurableRewrite(path, chunk) && valid; });
    bench::RatioRow("DllEreaseBytes", size.label, erased, 1.2, valid);
    DeleteFileA(path.c_str());
  }
}

// Reads of `kStrings` zero-ended strings of 15 characters from a slot,
// beside a stdio loop that reads the same bytes and cuts them at the zero.
void SlotReads(Bench& bench) {
  constexpr int kStrings = 20000;
  constexpr int kWidth = 16;
  host::PluginFunction open = bench.Function("DllFOpen");
  host::PluginFunction close = bench.Function("DllFClose");
  host::PluginFunction readString = bench.Function("DllReadString");
  host::PluginFunction readInt = bench.Function("DllReadInt");
  const std::string path = bench.File("strings.bin");
  {
    std::string bytes;
    for (int i = 0; i < kStrings; ++i) {
      char text[kWidth + 1];
      std::snprintf(text, sizeof text, "name %010d", i);
      bytes.append(text, kWidth);  // 15 characters and the zero
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  const int32_t name = bench.Text(path);
  const int32_t target = bench.Text(std::string(kWidth, ' '));
  auto* targetString = reinterpret_cast<engine::ScriptString*>(target);

  bool same = true;
  std::string lastStdio;
  bench::Paired strings = bench::PairedRounds(
      kSlotRounds, 1,
      [&] {
        int32_t h = open(name, IntToVar(5), IntToVar(1), 0);
        for (int i = 0; i < kStrings; ++i) readString(h, IntToVar(kWidth), target, 0);
        close(h, 0, 0, 0);
      },
      [&] {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        char bytes[kWidth];
        char text[kWidth + 1];
        for (int i = 0; i < kStrings; ++i) {
          size_t got = std::fread(bytes, 1, kWidth, in);
          size_t length = strnlen(bytes, got);
          std::memcpy(text, bytes, length);
          text[length] = '\0';
        }
        std::fclose(in);
        lastStdio = text;
      });
  same = lastStdio == engine::StringText(targetString);
  bench::RatioRow("DllReadString", std::to_string(kStrings) + " x 16 B", strings, 1.3, same);

  long long slotSum = 0, stdioSum = 0;
  constexpr int kInts = kStrings * kWidth / 4;
  bench::Paired ints = bench::PairedRounds(
      kSlotRounds, 1,
      [&] {
        slotSum = 0;
        int32_t h = open(name, IntToVar(5), IntToVar(1), 0);
        for (int i = 0; i < kInts; ++i) slotSum += host::VarToInt(readInt(h, 0, 0, 0));
        close(h, 0, 0, 0);
      },
      [&] {
        stdioSum = 0;
        std::FILE* in = std::fopen(path.c_str(), "rb");
        for (int i = 0; i < kInts; ++i) {
          int32_t value = 0;
          std::fread(&value, 1, sizeof value, in);
          stdioSum += host::VarToInt(IntToVar(value));
        }
        std::fclose(in);
      });
  bench::RatioRow("DllReadInt", std::to_string(kInts) + " x 4 B", ints, 1.3,
                  slotSum == stdioSum);
}

}  // namespace

int main() {
  Bench bench;
  PositionalWrites(bench);
  SlotReads(bench);
  return 0;
}
