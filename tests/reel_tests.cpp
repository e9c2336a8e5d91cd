#include <gtest/gtest.h>

#include "machine/intervals.h"
#include "machine/reel.h"

using namespace machine;

TEST(ReelArithmetic, WorkedPositionsReadBackAsTheirStops) {
  struct Case {
    std::int16_t koma, top, stop;
  };
  for (Case c : {Case{0, -20280, 1}, Case{1, -19306, 21}, Case{2, -18332, 20}, Case{20, -800, 2},
                 Case{21, 174, 1}}) {
    EXPECT_EQ(stripOffset(c.koma), c.top);
    EXPECT_EQ(upperRowStop(c.top), c.stop) << c.koma;
    EXPECT_EQ(stopOfFrame(c.koma), c.stop);
  }
}

TEST(ReelArithmetic, ReadBackTakesTheNearestStopAndHalvesToEven) {
  // A toolkit that keeps places in whole pixels is under 8 twips off.
  EXPECT_EQ(upperRowStop(-19306 + 7), 21);
  EXPECT_EQ(upperRowStop(-19306 - 7), 21);
  EXPECT_EQ(upperRowStop(180), 1); // frame 21 rounded to its pixel
  // Exactly halfway between frames 1 and 2 goes to 2, between 2 and 3 to 2.
  EXPECT_EQ(upperRowStop(-20280 + 974 + 487), 20);
  EXPECT_EQ(upperRowStop(-20280 + 2 * 974 + 487), 20);
}

TEST(ReelArithmetic, SpinTicksRunThroughEveryStopDownwards) {
  Reel reel;
  std::vector<int> stops;
  for (int tick = 0; tick < 22; ++tick) {
    spinTick(reel);
    ASSERT_GE(reel.koma, 0);
    ASSERT_LE(reel.koma, 20); // between ticks
    stops.push_back(upperRowStop(reel.top));
  }
  std::vector<int> expected;
  for (int stop = 21; stop >= 1; --stop)
    expected.push_back(stop);
  expected.push_back(21);
  EXPECT_EQ(stops, expected);
}

TEST(ReelArithmetic, SpinTickFromFrameTwentyWrapsToZero) {
  Reel reel{20, stripOffset(20)};
  spinTick(reel);
  EXPECT_EQ(reel.top, 174);
  EXPECT_EQ(reel.koma, 0);
  spinTick(reel);
  EXPECT_EQ(reel.top, -19306);
  EXPECT_EQ(reel.koma, 1);
}

TEST(ReelArithmetic, StepsWrapBothWays) {
  Reel reel; // stop 1
  stepDown(reel);
  EXPECT_EQ(upperRowStop(reel.top), 21);
  stepUp(reel);
  EXPECT_EQ(upperRowStop(reel.top), 1);
  stepUp(reel);
  EXPECT_EQ(upperRowStop(reel.top), 2);

  Reel twenty{20, stripOffset(20)}; // stop 2
  stepDown(twenty);
  EXPECT_EQ(twenty.koma, 21);
  EXPECT_EQ(upperRowStop(twenty.top), 1);
  spinTick(twenty);
  EXPECT_EQ(twenty.koma, 1);
  EXPECT_EQ(upperRowStop(twenty.top), 21);

  Reel top{21, stripOffset(21)};
  stepDown(top); // from the other picture of stop 1
  EXPECT_EQ(top.koma, 1);
  Reel zero;
  stepUp(zero);
  EXPECT_EQ(zero.koma, 20);
  EXPECT_EQ(upperRowStop(zero.top), 2);
}

TEST(ReelArithmetic, TwentyOneStepsEachWayComeBackToTheStart) {
  for (auto move : {&stepDown, &stepUp}) {
    Reel reel;
    std::set<int> seen;
    for (int step = 0; step < 21; ++step) {
      move(reel);
      seen.insert(upperRowStop(reel.top));
      ASSERT_GE(reel.top, -20280);
      ASSERT_LE(reel.top, 174);
    }
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(upperRowStop(reel.top), 1);
  }
}

struct IntervalCase {
  const char *text;
  IntervalChoice speed;
  IntervalChoice automatic;
};

class IntervalRules : public testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalRules, GiveAUsableIntervalForEveryText) {
  const IntervalCase &c = GetParam();
  EXPECT_EQ(reelStepInterval(c.text), c.speed) << '"' << c.text << '"';
  EXPECT_EQ(automaticInterval(c.text), c.automatic) << '"' << c.text << '"';
}

const std::optional<std::string> kKeep;

INSTANTIATE_TEST_SUITE_P(
    Texts, IntervalRules,
    testing::Values(IntervalCase{"", {100, "100"}, {900, "900"}},
                    IntervalCase{"0", {100, "100"}, {950, "950"}},
                    IntervalCase{"250", {250, kKeep}, {250, kKeep}},
                    IntervalCase{"1050", {1050, kKeep}, {1050, kKeep}},
                    IntervalCase{"  35 ", {35, kKeep}, {35, kKeep}},
                    IntervalCase{"1", {1, kKeep}, {1, kKeep}},
                    IntervalCase{"32767", {32767, kKeep}, {32767, kKeep}},
                    IntervalCase{"007", {7, kKeep}, {7, kKeep}},
                    // a zero that is not exactly "0" counts as no usable number
                    IntervalCase{" 0", {100, "100"}, {900, "900"}},
                    IntervalCase{"00", {100, "100"}, {900, "900"}},
                    IntervalCase{"   ", {100, "100"}, {900, "900"}},
                    IntervalCase{"32768", {100, "100"}, {900, "900"}},
                    IntervalCase{"99999999999999999999", {100, "100"}, {900, "900"}},
                    IntervalCase{"-5", {100, "100"}, {900, "900"}},
                    IntervalCase{"+5", {100, "100"}, {900, "900"}},
                    IntervalCase{"2.5", {100, "100"}, {900, "900"}},
                    IntervalCase{"abc", {100, "100"}, {900, "900"}},
                    IntervalCase{"1 0", {100, "100"}, {900, "900"}},
                    IntervalCase{"１００", {100, "100"}, {900, "900"}}));
