// DLLread_local_highscore into an empty list beside irrXML's own parse of
// the same file, in paired rounds: files of 100 to 30,000 lines over 300
// names and with every name different. The read merges the file into the
// list and rewrites it (one line per name, replaced safely with a flush);
// each timed run starts from the same file, written again outside the
// timing, and the rewritten file is checked against the merge rules.
//
//   bash benchmarks/run.sh local_highscore_benchmark
#include <windows.h>

#include <irrXML.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine_host.h"
#include "paired_rounds.h"
#include "result_scripts.h"

namespace {

struct Result {
  std::string name;
  int score;
  int strikes;
  int spares;
  int percent;
};

std::string LineOf(const Result& r) {
  char line[160];
  std::snprintf(line, sizeof line,
                "<data pn=\"%s\" sc=\"%d\" sts=\"%d\" sps=\"%d\" st_p=\"%d\">\r\n",
                r.name.c_str(), r.score, r.strikes, r.spares, r.percent);
  return line;
}

// `lines` results as games append them, over `names` players (0: every
// line a different player).
std::vector<Result> Results(int lines, int names) {
  std::vector<Result> results;
  uint32_t state = 12345;
  auto next = [&state](uint32_t range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % range);
  };
  char name[32];
  for (int i = 0; i < lines; ++i) {
    std::snprintf(name, sizeof name, "Bowler_%05d", names == 0 ? i : next(names));
    const int strikes = next(13);
    results.push_back({name, next(301), strikes, next(11), strikes * 100 / 21});
  }
  return results;
}

// The file that the merge rules leave: a listed name overwritten in place,
// a new one before the first entry of a lower score (equal scores behind).
// Without repeated names that is a stable sort; with a few hundred names a
// walk of the short list.
std::string Rewritten(const std::vector<Result>& results, bool namesRepeat) {
  std::vector<Result> list;
  if (!namesRepeat) {
    list = results;
    std::stable_sort(list.begin(), list.end(),
                     [](const Result& a, const Result& b) { return a.score > b.score; });
  }
  for (size_t i = 0; namesRepeat && i < results.size(); ++i) {
    const Result& r = results[i];
    auto listed = std::find_if(list.begin(), list.end(),
                               [&](const Result& e) { return e.name == r.name; });
    if (listed != list.end()) {
      *listed = r;
      continue;
    }
    list.insert(std::find_if(list.begin(), list.end(),
                             [&](const Result& e) { return e.score < r.score; }),
                r);
  }
  std::string text;
  for (const Result& r : list) text += LineOf(r);
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

std::string ReadFile(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
  }
  return text;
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

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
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

  int status = 0;
  for (int names : {300, 0}) {
    for (int lines : {100, 1000, 10000, 30000}) {
      const std::vector<Result> results = Results(lines, names);
      std::string text;
      for (const Result& r : results) text += LineOf(r);
      const std::string expected = Rewritten(results, names != 0);
      // Runs of each side per round, so that a round lasts some milliseconds.
      const int repeats = std::max(1, 2000 / lines);
      bool valid = true;
      std::vector<double> project, anchor;
      auto timeAnchor = [&] {
        double total = 0;
        for (int i = 0; i < repeats; ++i) {
          WriteFile(path, text);
          const double start = bench::NowSeconds();
          ParseOnly(path);
          total += bench::NowSeconds() - start;
        }
        anchor.push_back(total / repeats);
      };
      auto timeProject = [&] {
        double total = 0;
        for (int i = 0; i < repeats; ++i) {
          WriteFile(path, text);
          host.Call("DLLfree_local_highscore");  // a new process: the list is empty
          const double start = bench::NowSeconds();
          host.Call("DLLread_local_highscore");
          total += bench::NowSeconds() - start;
        }
        project.push_back(total / repeats);
        valid = valid && ReadFile(path) == expected;
      };
      for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
          timeAnchor();
          timeProject();
        } else {
          timeProject();
          timeAnchor();
        }
      }
      if (!valid) {
        std::fprintf(stderr, "%d lines: the rewritten file breaks the merge rules\n", lines);
        status = 1;
      }
      const std::string size = std::to_string(lines) + " lines, " +
                               (names == 0 ? std::string("all names different")
                                           : std::to_string(names) + " names");
      bench::RatioRow("DLLread_local_highscore into an empty list", size,
                      {bench::Median(project), bench::Median(anchor)}, 1.5, valid);
    }
  }
  host.Call("DLLfree_local_highscore");
  DeleteFileA(path.c_str());
  RemoveDirectoryA((folder + "\\prefs").c_str());
  SetCurrentDirectoryA(temp);
  RemoveDirectoryA(folder.c_str());
  return status;
}
