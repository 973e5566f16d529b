// What every benchmark program shares: paired rounds (the anchor and the
// project alternated in each round, so that both see the same machine
// state), their medians, and the ROW lines that benchmarks/run.sh gathers
// into its table.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double NowSeconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A time with its unit, as the table shows it ("12.3 us", "4.1 ms").
inline std::string Duration(double seconds) {
  char text[32];
  if (seconds < 1e-3) {
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  } else if (seconds < 1) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.3f s", seconds);
  }
  return text;
}

struct Paired {
  double project;  // median seconds per repetition
  double anchor;
};

// `rounds` rounds, each timing `repeats` runs of the anchor, then as many of
// the project (the order swapped every other round); the medians of the
// per-run times.
inline Paired PairedRounds(int rounds, int repeats, const std::function<void()>& project,
                           const std::function<void()>& anchor) {
  std::vector<double> projectTimes, anchorTimes;
  auto time = [repeats](const std::function<void()>& work) {
    double start = NowSeconds();
    for (int i = 0; i < repeats; ++i) work();
    return (NowSeconds() - start) / repeats;
  };
  for (int round = 0; round < std::max(rounds, 5); ++round) {
    if (round % 2 == 0) {
      anchorTimes.push_back(time(anchor));
      projectTimes.push_back(time(project));
    } else {
      projectTimes.push_back(time(project));
      anchorTimes.push_back(time(anchor));
    }
  }
  return {Median(projectTimes), Median(anchorTimes)};
}

// One row whose goal is a ratio: met when project / anchor <= `goal`.
inline void RatioRow(const std::string& path, const std::string& size, const Paired& times,
                     double goal, bool valid = true) {
  double ratio = times.project / times.anchor;
  std::printf("ROW\t%s\t%s\t%s\t%s\t%.2fx\t<= %.1fx\t%s\n", path.c_str(), size.c_str(),
              Duration(times.project).c_str(), Duration(times.anchor).c_str(), ratio, goal,
              valid && ratio <= goal ? "yes" : "no");
  std::fflush(stdout);
}

}  // namespace bench
