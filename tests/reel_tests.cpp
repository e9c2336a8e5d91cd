/*
 * Checks the arithmetic that links a reel's frame number koma, the strip's offset top and the stop
 * shown in the upper row, and then the rules that turn a typed text into an interval. Frames run
 * from 0 to 21 for 21 stops, because frames 0 and 21 both show stop 1. spinTick and the two step
 * functions move koma and top, and the tests read the stop back from top through upperRowStop.
 * Each interval text goes through both interval functions.
 */
#include <gtest/gtest.h>

#include "machine/intervals.h"
#include "machine/reel.h"

using namespace machine;

// A frame's offset is -20280 + 974 × koma, so frame 2 gives -18332. Its stop is 22 - koma, with 22
// counted as 1 for frame 0.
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

// The two halfway places lie 1.5 and 2.5 frames from the start of the strip. Rounding halves up
// would take the second to frame 3 and stop 19 instead of 20.
TEST(ReelArithmetic, ReadBackTakesTheNearestStopAndHalvesToEven) {
  // A toolkit that keeps places in whole pixels is under 8 twips off.
  EXPECT_EQ(upperRowStop(-19306 + 7), 21);
  EXPECT_EQ(upperRowStop(-19306 - 7), 21);
  EXPECT_EQ(upperRowStop(180), 1); // frame 21 rounded to its pixel
  // Exactly halfway between frames 1 and 2 goes to 2, between 2 and 3 to 2.
  EXPECT_EQ(upperRowStop(-20280 + 974 + 487), 20);
  EXPECT_EQ(upperRowStop(-20280 + 2 * 974 + 487), 20);
}

// A default reel stands at frame 0, stop 1, so the first tick shows 21, the twenty-first shows 1
// and the twenty-second starts over with 21.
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

// After the wrapping tick top is the offset of frame 21 while koma is already 0. Both frames show
// stop 1, so the next tick goes on from koma to frame 1 and the picture does not jump.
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
  // stepDown leaves koma at 21 where spinTick would make it 0, so a move that follows has to
  // accept 21 and go on to frame 1.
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

// Down ends at frame 21 and up at frame 0, both stop 1. Twenty-one different stops in 21 steps
// prove that none is skipped or shown twice.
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

// `speed` is expected from reelStepInterval and `automatic` from automaticInterval. Each pairs an
// interval with the text that replaces the typed one, or with kKeep where the typed text stays.
struct IntervalCase {
  const char *name; // the test's name
  const char *text;
  IntervalChoice speed;
  IntervalChoice automatic;
};

void PrintTo(const IntervalCase &c, std::ostream *out) { *out << '"' << c.text << '"'; }

class IntervalRules : public testing::TestWithParam<IntervalCase> {};

// A text without a usable number falls back to 100 for the one and 900 for the other; only the
// exact text "0" gives 950 as the automatic interval.
TEST_P(IntervalRules, GiveAUsableIntervalForEveryText) {
  const IntervalCase &c = GetParam();
  EXPECT_EQ(reelStepInterval(c.text), c.speed) << '"' << c.text << '"';
  EXPECT_EQ(automaticInterval(c.text), c.automatic) << '"' << c.text << '"';
}

const std::optional<std::string> kKeep;

INSTANTIATE_TEST_SUITE_P(
    Texts, IntervalRules,
    testing::Values(
        IntervalCase{"Empty", "", {100, "100"}, {900, "900"}},
        IntervalCase{"Zero", "0", {100, "100"}, {950, "950"}},
        IntervalCase{"Number", "250", {250, kKeep}, {250, kKeep}},
        IntervalCase{"DesignText", "1050", {1050, kKeep}, {1050, kKeep}},
        IntervalCase{"BlanksAround", "  35 ", {35, kKeep}, {35, kKeep}},
        IntervalCase{"One", "1", {1, kKeep}, {1, kKeep}},
        IntervalCase{"Largest", "32767", {32767, kKeep}, {32767, kKeep}},
        IntervalCase{"LeadingZeros", "007", {7, kKeep}, {7, kKeep}},
        // texts whose value is a whole number, kept as typed
        IntervalCase{"PlusSign", "+250", {250, kKeep}, {250, kKeep}},
        IntervalCase{"PlusSignAutomatic", "+500", {500, kKeep}, {500, kKeep}},
        IntervalCase{"PointZero", "250.0", {250, kKeep}, {250, kKeep}},
        IntervalCase{"PointZeroAutomatic", "500.0", {500, kKeep}, {500, kKeep}},
        IntervalCase{"PlusSignPointZeros", " +32767.00 ", {32767, kKeep}, {32767, kKeep}},
        IntervalCase{"TrailingPoint", "250.", {250, kKeep}, {250, kKeep}},
        // a zero that is not exactly "0" counts as no usable number
        IntervalCase{"BlankAndZero", " 0", {100, "100"}, {900, "900"}},
        IntervalCase{"TwoZeros", "00", {100, "100"}, {900, "900"}},
        IntervalCase{"ZeroPointZero", "0.0", {100, "100"}, {900, "900"}},
        IntervalCase{"PlusZero", "+0", {100, "100"}, {900, "900"}},
        IntervalCase{"Blanks", "   ", {100, "100"}, {900, "900"}},
        IntervalCase{"AboveLargest", "32768", {100, "100"}, {900, "900"}},
        IntervalCase{"AboveLargestPointZero", "32768.0", {100, "100"}, {900, "900"}},
        IntervalCase{"TwentyDigits", "99999999999999999999", {100, "100"}, {900, "900"}},
        IntervalCase{"Negative", "-5", {100, "100"}, {900, "900"}},
        IntervalCase{"Fraction", "2.5", {100, "100"}, {900, "900"}},
        IntervalCase{"FractionEndingInZero", "250.50", {100, "100"}, {900, "900"}},
        IntervalCase{"TwoPoints", "250.0.0", {100, "100"}, {900, "900"}},
        IntervalCase{"PointAlone", ".", {100, "100"}, {900, "900"}},
        IntervalCase{"SignAlone", "+", {100, "100"}, {900, "900"}},
        IntervalCase{"TwoSigns", "++5", {100, "100"}, {900, "900"}},
        IntervalCase{"BlankAfterSign", "+ 5", {100, "100"}, {900, "900"}},
        IntervalCase{"Letters", "abc", {100, "100"}, {900, "900"}},
        IntervalCase{"BlankInside", "1 0", {100, "100"}, {900, "900"}},
        IntervalCase{"FullWidthDigits", "１００", {100, "100"}, {900, "900"}}),
    [](const testing::TestParamInfo<IntervalCase> &info) { return std::string(info.param.name); });
