#include <gtest/gtest.h>
#include <string>

#include "machine/main_window_model.h"

using machine::AutoTick;
using machine::MainWindowModel;
using machine::PlayButton;
using machine::PlayState;

namespace {

// The enabled play buttons written out by hand, one letter per button in the
// order cmstart autostart cmend r1ue r1sita r2ue r2sita r3ue r3sita r1stop
// r2stop r3stop autostop; kept apart from the window's own table.
constexpr PlayButton kButtons[] = {PlayButton::cmstart, PlayButton::autostart, PlayButton::cmend,
                                   PlayButton::r1ue,    PlayButton::r1sita,    PlayButton::r2ue,
                                   PlayButton::r2sita,  PlayButton::r3ue,      PlayButton::r3sita,
                                   PlayButton::r1stop,  PlayButton::r2stop,    PlayButton::r3stop,
                                   PlayButton::autostop};

std::string enabled(const MainWindowModel &model) {
  std::string on;
  for (PlayButton button : kButtons)
    on += model.enabled(button) ? '1' : '0';
  return on;
}

std::string timers(const MainWindowModel &model) {
  std::string on;
  for (int number = 1; number <= 4; ++number)
    on += model.timerOn(number) ? '1' : '0';
  return on;
}

TEST(MainWindowModel, EachStepLeavesItsStateButtonsAndTimers) {
  MainWindowModel model;
  struct Step {
    const char *what;
    void (*act)(MainWindowModel &);
    PlayState state;
    const char *buttons, *timers;
  };
  const Step steps[] = {
      {"at load", [](MainWindowModel &) {}, PlayState::Idle, "1111111110000", "0000"},
      {"start", [](MainWindowModel &m) { m.start(); }, PlayState::HandSpin, "0000000001110",
       "1110"},
      {"stop 2", [](MainWindowModel &m) { m.stop(2); }, PlayState::HandSpin, "0000000001010",
       "1010"},
      {"stop 1", [](MainWindowModel &m) { m.stop(1); }, PlayState::HandSpin, "0000000000010",
       "0010"},
      {"stop 3", [](MainWindowModel &m) { m.stop(3); }, PlayState::Idle, "1111111110000", "0000"},
      {"auto start", [](MainWindowModel &m) { m.autoStart(); }, PlayState::AutoPlay,
       "0000000000001", "1111"},
      {"tick 1", [](MainWindowModel &m) { m.autoTick(); }, PlayState::AutoPlay, "0000000000001",
       "0111"},
      {"auto stop", [](MainWindowModel &m) { m.autoStop(); }, PlayState::Idle, "1111111110000",
       "0000"},
      {"start again", [](MainWindowModel &m) { m.start(); }, PlayState::HandSpin, "0000000001110",
       "1110"},
      {"switched off", [](MainWindowModel &m) { m.switchTimersOff(); }, PlayState::HandSpin,
       "0000000001110", "0000"},
  };
  for (const Step &step : steps) {
    step.act(model);
    EXPECT_EQ(model.state(), step.state) << step.what;
    EXPECT_EQ(enabled(model), step.buttons) << step.what;
    EXPECT_EQ(timers(model), step.timers) << step.what;
  }
}

TEST(MainWindowModel, TheThirdStopInAnyOrderJudgesAndTimgoukeiWaitsForTheNextStop) {
  MainWindowModel model;
  model.start();
  std::string counts, thirds;
  for (int reel : {3, 1, 2}) {
    thirds += model.stop(reel) ? 'J' : '-';
    counts += std::to_string(model.timgoukei);
  }
  EXPECT_EQ(counts, "123");
  EXPECT_EQ(thirds, "--J");
  model.start();
  EXPECT_EQ(model.timgoukei, 3) << "a start leaves it";
  model.stop(2);
  EXPECT_EQ(model.timgoukei, 1);
}

TEST(MainWindowModel, AutomaticLoopRunsSixTicksAndGoesOnWhereItWasStopped) {
  MainWindowModel model;
  model.autoStart();
  struct Tick {
    AutoTick asks;
    const char *timers;
  };
  const Tick cycle[] = {{AutoTick::None, "0111"},    {AutoTick::None, "0011"},
                        {AutoTick::Judge, "0001"},   {AutoTick::Judge, "0001"},
                        {AutoTick::Restart, "1111"}, {AutoTick::None, "1111"}};
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(model.autoTick(), cycle[i].asks) << "tick " << i + 1;
      EXPECT_EQ(timers(model), cycle[i].timers) << "tick " << i + 1;
      EXPECT_EQ(model.autostep(), (i + 1) % 6);
    }
  }

  model.autoTick(); // 1
  model.autoStop();
  EXPECT_EQ(model.autostep(), 1);
  model.autoStart();
  EXPECT_EQ(model.autoTick(), AutoTick::None); // 2: reel 2 stops, reel 1 spins on
  EXPECT_EQ(timers(model), "1011");
  EXPECT_EQ(model.autoTick(), AutoTick::Judge); // 3: judged while reel 1 spins
  EXPECT_EQ(timers(model), "1001");
}

TEST(MainWindowModel, ReelsMoveOneStopAtATime) {
  MainWindowModel model;
  model.stepDown(2);
  model.stepUp(3);
  for (int tick = 0; tick < 21; ++tick)
    model.spinTick(1); // a whole turn
  EXPECT_EQ(machine::stopOfFrame(model.reel(1).koma), 1);
  EXPECT_EQ(machine::stopOfFrame(model.reel(2).koma), 21);
  EXPECT_EQ(machine::stopOfFrame(model.reel(3).koma), 2);
  EXPECT_EQ(model.reel(2).top, machine::stripOffset(model.reel(2).koma));
}

TEST(MainWindowModel, JudgingTakesTheVerdictOfTheReelOneClassAndKeepsOneInstanceEach) {
  MainWindowModel model;
  model.yaku({1, 1, 1});
  EXPECT_EQ(model.yakumei, "ＢＩＧ！捕獲成功");
  EXPECT_EQ(model.tamaya, "WIN");
  model.yaku({2, 1, 1});
  EXPECT_EQ(model.yakumei, "チェリー");
  EXPECT_EQ(model.tamaya, "");
  model.yaku({1, 1, 1});
  EXPECT_EQ(model.judgementInstances(), 2);

  // A reel-1 stop that names no class takes over the stops and judges nothing.
  for (std::int16_t reel1 : {0, 22}) {
    model.yaku({reel1, 5, 6});
    EXPECT_EQ(model.r2jyoudan, 5);
    EXPECT_EQ(model.r3jyoudan, 6);
    EXPECT_EQ(model.yakumei, "ＢＩＧ！捕獲成功") << reel1;
    EXPECT_EQ(model.judgementInstances(), 2);
  }
}

} // namespace
