// How long DLLread_local_highscore takes on a high-score file of 1,000 and
// of 10,000 lines over a few hundred names, beside irrXML alone reading the
// same file: the merge into the list should stay close to the cost of
// parsing. The read also rewrites the file (one line per name, replaced
// safely with a flush to disk), which Write_highsocre_file is timed for.
//
//   build/wine-run.sh build/bin/local_highscore_benchmark.exe [ROUNDS]
#include <windows.h>

#include <irrXML.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine_host.h"
#include "result_scripts.h"
#include "host_numbers.h"

namespace {

double Seconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A file of `lines` results of `names` players, as games append them.
std::string ScoreFile(int lines, int names) {
  std::string text;
  uint32_t state = 12345;
  auto next = [&state](uint32_t range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % range;
  };
  char line[160];
  for (int i = 0; i < lines; ++i) {
    const uint32_t strikes = next(13);
    std::snprintf(line, sizeof line,
                  "<data pn=\"Bowler_%03u\" sc=\"%u\" sts=\"%u\" sps=\"%u\" st_p=\"%u\">\r\n",
                  static_cast<unsigned>(next(names)), static_cast<unsigned>(next(301)),
                  static_cast<unsigned>(strikes), static_cast<unsigned>(next(11)),
                  static_cast<unsigned>(strikes * 100 / 21));
    text += line;
  }
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// irrXML alone: every node, and the five values of every "data" element.
size_t ParseOnly(const std::string& path) {
  std::unique_ptr<irr::io::IrrXMLReader> reader(irr::io::createIrrXMLReader(path.c_str()));
  size_t seen = 0;
  while (reader->read()) {
    if (reader->getNodeType() != irr::io::EXN_ELEMENT) continue;
    for (const char* name : {"pn", "sc", "sts", "sps", "st_p"}) {
      const char* value = reader->getAttributeValue(name);
      seen += value == nullptr ? 0 : 1;
    }
  }
  return seen;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "pinwork_benchmark_" +
                             std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  CreateDirectoryA((folder + "\\prefs").c_str(), nullptr);
  SetCurrentDirectoryA(folder.c_str());
  const std::string path = "prefs\\local_score.dat";

  host::EngineHost host;
  host::DefineHighscoreObjects(host);
  if (host.LoadPlugins(host::PluginFolder()) == 0 ||
      host.Bind("DLLread_local_highscore") == nullptr) {
    std::fprintf(stderr, "local_highscore_benchmark: Pinwork.dll not found in %s\n",
                 host::PluginFolder().c_str());
    return 1;
  }

  std::printf("median of %d rounds, milliseconds\n", rounds);
  std::printf("%8s %6s %12s %14s %12s %14s\n", "lines", "names", "irrXML only",
              "read (merge", "rewrite", "merge - parse");
  std::printf("%8s %6s %12s %14s %12s %14s\n", "", "", "", "+ rewrite)", "alone", "");
  const int names = 300;
  for (int lines : {1000, 10000}) {
    const std::string text = ScoreFile(lines, names);
    std::vector<double> parse, read, rewrite;
    for (int round = 0; round < rounds; ++round) {
      WriteFile(path, text);
      double start = Seconds();
      ParseOnly(path);
      parse.push_back(Seconds() - start);

      host.Call("DLLfree_local_highscore");  // a new process: the list is empty
      start = Seconds();
      host.Call("DLLread_local_highscore");
      read.push_back(Seconds() - start);

      start = Seconds();
      host.Call("Write_highsocre_file");
      rewrite.push_back(Seconds() - start);
    }
    const double parseMs = Median(parse) * 1000, readMs = Median(read) * 1000,
                 rewriteMs = Median(rewrite) * 1000;
    std::printf("%8d %6d %12.2f %14.2f %12.2f %14.2f\n", lines, names, parseMs, readMs,
                rewriteMs, readMs - rewriteMs - parseMs);
    std::printf("         entries listed: %d page(s) of 20\n",
                host::VarToInt(*host.Variable("l_highscore_maxpage")));
  }
  DeleteFileA(path.c_str());
  RemoveDirectoryA((folder + "\\prefs").c_str());
  SetCurrentDirectoryA(temp);
  RemoveDirectoryA(folder.c_str());
  return 0;
}
