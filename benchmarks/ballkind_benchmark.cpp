// DLLproc_ballkind late in a game (all ten frames scored) beside the same
// call in the first frame, in paired rounds. The goal is absolute: the call
// stays under 1.5 us at any frame, each named object looked up once.
//
//   bash benchmarks/run.sh ballkind_benchmark
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine_host.h"
#include "game_scripts.h"
#include "host_numbers.h"
#include "paired_rounds.h"

namespace {

constexpr double kGoalSeconds = 1.5e-6;

// A first ball of 7 pins in `frame`, with the first `scored` frames scored.
void SetBall(host::EngineHost& host, int frame, int scored) {
  *host.Variable("bow_curr_frame") = host::IntToVar(frame);
  *host.Variable("bow_curr_ballnum") = 0;
  *host.Variable("bow_bottle_fall") = host::IntToVar(7);
  host::var* marks = host.Variable("bow_mark_array");
  for (int k = 0; k < 10; ++k) marks[10 * k + 4] = host::IntToVar(k < scored ? 9 * (k + 1) : -99);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 9;
  host::EngineHost host;
  host::DefineGameObjects(host);
  for (const char* name : {"spare_fun", "strike_fun", "double_fun", "triple_fun"}) {
    host.DefineFunction(name, [](int32_t, int32_t, int32_t, int32_t) { return host::var(0); });
  }
  if (host.LoadPlugins(host::PluginFolder()) == 0 || host.Bind("DLLproc_ballkind") == nullptr) {
    std::fprintf(stderr, "ballkind_benchmark: Pinwork.dll not found in %s\n",
                 host::PluginFolder().c_str());
    return 1;
  }
  host.SetText("b_player1_name", "Anna");
  *host.Variable("bow_game_mode") = host::IntToVar(1);
  host.Call("DLLinit_player_info");

  // Bound once, then called directly, as the engine calls a bound function.
  const host::PluginFunction ballkind = host.Bind("DLLproc_ballkind");
  const int repeats = 5000;
  auto first = [&] {
    SetBall(host, 0, 0);
    for (int i = 0; i < repeats; ++i) ballkind(0, 0, 0, 0);
  };
  auto late = [&] {
    SetBall(host, 9, 10);
    for (int i = 0; i < repeats; ++i) ballkind(0, 0, 0, 0);
  };
  const bench::Paired times = bench::PairedRounds(rounds, 1, late, first);
  const double lateCall = times.project / repeats;
  const double firstCall = times.anchor / repeats;
  const bool met = lateCall < kGoalSeconds && firstCall < kGoalSeconds;
  std::printf("ROW\tDLLproc_ballkind\t10 scored frames\t%s\t%s\t%.2fx\t< 1.5 us\t%s\n",
              bench::Duration(lateCall).c_str(), bench::Duration(firstCall).c_str(),
              lateCall / firstCall, met ? "yes" : "no");
  return 0;
}
