#include "ten_pin.h"

#include <sstream>

namespace demo {
namespace {

// Follows a game ball by ball: which frame and ball come next, how many
// pins stand, and whether the game is over.
class GameTracker {
 public:
  int frame() const { return frame_; }
  int standing() const { return standing_; }
  bool over() const { return over_; }
  // A first ball of no pins leaves ten standing but is still a first ball.
  bool firstOfRack() const { return rackBalls_ == 0; }

  void Add(int pins, Game* game) {
    if (ball_ == 0) game->frames.emplace_back();
    game->frames.back().push_back(pins);
    standing_ -= pins;
    ++rackBalls_;
    if (frame_ < 9) {
      if (ball_ == 1 || standing_ == 0) Next();
      else ball_ = 1;
      return;
    }
    // The tenth frame: a strike or spare earns a third ball on fresh pins.
    const std::vector<int>& balls = game->frames.back();
    if (ball_ == 0) {
      ball_ = 1;
    } else if (ball_ == 1) {
      if (balls[0] + balls[1] < 10) { over_ = true; return; }
      ball_ = 2;
    } else {
      over_ = true;
      return;
    }
    if (standing_ == 0) {
      standing_ = 10;
      rackBalls_ = 0;
    }
  }

 private:
  void Next() {
    ++frame_;
    ball_ = 0;
    standing_ = 10;
    rackBalls_ = 0;
  }
  int frame_ = 0;
  int ball_ = 0;
  int standing_ = 10;
  int rackBalls_ = 0;  // balls thrown at the pins now standing
  bool over_ = false;
};

bool ReadCount(const std::string& token, int* pins) {
  if (token.empty() || token.size() > 2) return false;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
  }
  *pins = std::stoi(token);
  return true;
}

}  // namespace

bool ParseGame(const std::vector<std::string>& tokens, Game* game, std::string* error) {
  *game = Game{};
  GameTracker tracker;
  for (const std::string& token : tokens) {
    const std::string where = "frame " + std::to_string(tracker.frame() + 1);
    if (tracker.over()) {
      *error = "too many rolls: the game is over before \"" + token + "\"";
      return false;
    }
    int pins = 0;
    if (token == "X" || token == "x") {
      if (!tracker.firstOfRack()) {
        *error = where + ": \"X\" is a strike, the first ball of a rack; after a first ball, "
                         "\"/\" is a spare";
        return false;
      }
      pins = 10;
    } else if (token == "/") {
      if (tracker.firstOfRack()) {
        *error = where + ": \"/\" needs a first ball before it";
        return false;
      }
      pins = tracker.standing();
    } else if (token == "-") {
      pins = 0;
    } else if (ReadCount(token, &pins)) {
      if (pins > tracker.standing()) {
        *error = where + ": " + std::to_string(10 - tracker.standing() + pins) +
                 " pins in one rack, but a rack has 10";
        return false;
      }
    } else {
      *error = "unknown roll \"" + token + "\" (use X, /, - or a count from 0 to 10)";
      return false;
    }
    tracker.Add(pins, game);
  }
  if (!tracker.over()) {
    *error = "the rolls end in frame " + std::to_string(tracker.frame() + 1) +
             ": a whole game of ten frames is needed";
    return false;
  }
  return true;
}

std::array<int, 10> FrameScores(const std::vector<int>& balls) {
  std::array<int, 10> scores;
  scores.fill(kNoScore);
  const size_t n = balls.size();
  size_t i = 0;
  int total = 0;
  for (int frame = 0; frame < 10 && i < n; ++frame) {
    size_t needed;  // balls that decide this frame's score, from i
    size_t taken;   // balls the frame itself uses
    if (balls[i] == 10) {
      needed = 3;
      taken = 1;
    } else if (i + 1 < n && balls[i] + balls[i + 1] == 10) {
      needed = 3;
      taken = 2;
    } else {
      needed = 2;
      taken = 2;
    }
    if (i + needed > n) break;
    for (size_t k = 0; k < needed; ++k) total += balls[i + k];
    scores[frame] = total;
    i += taken;
  }
  return scores;
}

Game RandomGame(std::mt19937& bowler) {
  std::uniform_int_distribution<int> percent(1, 100);
  Game game;
  GameTracker tracker;
  while (!tracker.over()) {
    const int standing = tracker.standing();
    int pins;
    const int roll = percent(bowler);
    if (tracker.firstOfRack()) {
      // A fair club bowler: strikes a quarter of the time, mostly 7 to 9.
      pins = roll <= 25 ? 10 : roll <= 85 ? 7 + roll % 3 : roll % 7;
    } else {
      pins = roll <= 45 ? standing : std::uniform_int_distribution<int>(0, standing - 1)(bowler);
    }
    tracker.Add(pins, &game);
  }
  return game;
}

std::string RollsText(const Game& game) {
  std::ostringstream text;
  for (const std::vector<int>& frame : game.frames) {
    int standing = 10;
    bool freshRack = true;  // the ball is the first at these pins
    for (const int pins : frame) {
      if (pins == 10 && freshRack) text << "X ";
      else if (!freshRack && pins == standing) text << "/ ";
      else if (pins == 0) text << "- ";
      else text << pins << ' ';
      standing -= pins;
      freshRack = standing == 0;
      if (freshRack) standing = 10;
    }
  }
  std::string rolls = text.str();
  if (!rolls.empty()) rolls.pop_back();
  return rolls;
}

}  // namespace demo
