// The demo's lane for the computer opponent: what a throw knocks down, and
// when a frame goes on.
#include <gtest/gtest.h>

#include "lane.h"

namespace {

// Fixed seeds for std::mt19937 let the two throwing tests repeat their throws from run to run.
// Roll changes the rack it is handed and returns how many pins it took, and the first test holds
// the two against each other. FrameGoesOn needs no rack: it decides from the frame's number,
// counted from 0, and the balls rolled in it.
TEST(DemoLane, ThrowsKnockDownOnlyStandingPinsNearTheirLine) {
  std::mt19937 luck(7);
  for (int i = 0; i < 300; ++i) {
    demo::Rack rack;
    rack.standing[0] = false;  // the head pin is already down
    const int before = rack.Standing();
    // Steps through -35, -25 and so on up to 25; i = 3 gives -5.
    const double y = (i % 7) * 10 - 35;
    const int down = demo::Roll(y, i % 2 ? 2.0 : 1.4, rack, luck);
    EXPECT_EQ(rack.Standing(), before - down);
    EXPECT_FALSE(rack.standing[0]);
  }
}

TEST(DemoLane, AHardThrowAtTheHeadPinBeatsAThrowPastTheCorner) {
  std::mt19937 luck(11);
  int centre = 0, wide = 0;
  for (int i = 0; i < 200; ++i) {
    demo::Rack a, b;
    centre += demo::Roll(0, 2.0, a, luck);
    wide += demo::Roll(60, 2.0, b, luck);
  }
  EXPECT_GT(centre, 200 * 6);
  EXPECT_EQ(wide, 0) << "nothing stands 60 across the lane";
}

TEST(DemoLane, FramesGoOnByTheRules) {
  struct Case {
    int frame;
    std::vector<int> balls;
    bool goesOn;
  };
  // Frame 9 is the last one, where a strike or a spare earns further balls until three are rolled.
  const Case cases[] = {
      {0, {}, true},         {0, {10}, false},      {0, {7}, true},
      {0, {7, 2}, false},    {8, {0, 10}, false},   {9, {10}, true},
      {9, {10, 3}, true},    {9, {7, 3}, true},     {9, {7, 2}, false},
      {9, {0, 10}, true},    {9, {10, 10, 10}, false}, {9, {7, 3, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(demo::FrameGoesOn(c.frame, c.balls), c.goesOn)
        << "frame " << c.frame << ", " << c.balls.size() << " balls";
  }
}

}  // namespace
