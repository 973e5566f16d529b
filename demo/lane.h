// The demo's lane for the computer opponent: the ten pins at their places
// across the lane and a simple model that turns a throw's start position
// and force into the pins it knocks down.
#pragma once

#include <array>
#include <random>
#include <vector>

namespace demo {

constexpr int kPinCount = 10;

// The pin's place across the lane (pins 1 to 10), in the engine's whole
// units: the head pin at 0, the back row from -30 to 30.
int PinY(int pin);

struct Rack {
  std::array<bool, kPinCount> standing;  // pin k + 1
  Rack() { Reset(); }
  void Reset() { standing.fill(true); }
  int Standing() const;
};

// Rolls a ball that starts at `y` with `force` (1.4 soft to 2.0 hard) into
// the rack: it strikes the pins near its line, which knock over pins behind
// them the more often the harder the throw. Returns the pins knocked down.
int Roll(double y, double force, Rack& rack, std::mt19937& luck);

// Whether frame `frame` (0..9) goes on after `balls`: a frame ends after a
// strike or two balls, the tenth after two balls without strike or spare, or
// after three.
bool FrameGoesOn(int frame, const std::vector<int>& balls);

}  // namespace demo
