/*
 * Keeps the state of play without touching a control: which reels were stopped by hand, which
 * timers should run, where the automatic cycle stands and the last verdict. Its methods change
 * these members, and the caller then applies them to the window. A judged pattern goes to the
 * judgement class of its reel-1 stop, whose result ends up in yakumei and tamaya.
 */
#include "main_window_model.h"

#include "machine/intervals.h"

namespace machine {

bool MainWindowModel::enabled(PlayButton button) const {
  for (const ButtonStates &row : kButtonStates) {
    if (row.button != button)
      continue;
    const In in = state_ == PlayState::Idle       ? row.idle
                  : state_ == PlayState::HandSpin ? row.handSpin
                                                  : row.autoPlay;
    if (in == In::UntilPressed) {
      // This needs r1stop, r2stop and r3stop to be consecutive in PlayButton, and UntilPressed to
      // be used for these three alone; otherwise the index leaves tim_.
      const int reel = int(button) - int(PlayButton::r1stop);
      return tim_[reel] == 0;
    }
    return in == In::On;
  }
  return true;
}

std::optional<std::string> MainWindowModel::takeReelStepInterval(const std::string &text) {
  IntervalChoice choice = reelStepInterval(text);
  timint = choice.milliseconds;
  return choice.writeBack;
}

void MainWindowModel::start() {
  tim_ = {0, 0, 0};
  state_ = PlayState::HandSpin;
  timers_ = {true, true, true, false};
}

bool MainWindowModel::stop(int number) {
  std::int16_t others = 0;
  for (int other = 1; other <= 3; ++other)
    if (other != number)
      others = std::int16_t(others + tim_[other - 1]);
  // The pressed reel counts as 1 whatever its flag says, so pressing it twice adds nothing. After
  // start, stops 2, 1, 3 give sums of 1, 2 and 3, and the last one ends the spin.
  timgoukei = std::int16_t(1 + others);
  tim_[number - 1] = 1;
  timers_[number - 1] = false;
  if (timgoukei != 3)
    return false;
  state_ = PlayState::Idle;
  return true;
}

void MainWindowModel::autoStart() {
  state_ = PlayState::AutoPlay;
  timers_ = {true, true, true, true};
}

void MainWindowModel::autoStop() {
  state_ = PlayState::Idle;
  timers_ = {};
}

// One cycle is six ticks: the reels stop one by one at ticks 1, 2 and 3, the
// verdict stands from tick 3 (judged again at 4) until tick 5 restarts the
// reels, and tick 6 only begins the next cycle. The counter is never reset
// from outside, so a stopped loop goes on where it stood.
AutoTick MainWindowModel::autoTick() {
  ++autostep_;
  switch (autostep_) {
  case 1:
  case 2:
    timers_[autostep_ - 1] = false;
    return AutoTick::None;
  case 3:
  case 4:
    timers_[2] = false;
    return AutoTick::Judge;
  case 5:
    timers_[0] = timers_[1] = timers_[2] = true;
    return AutoTick::Restart;
  default:
    autostep_ = 0;
    return AutoTick::None;
  }
}

// The machine:: prefix is required: inside the class the bare name finds the member function, not
// the free one that moves a reel.
void MainWindowModel::spinTick(int number) { machine::spinTick(reels_[number - 1]); }
void MainWindowModel::stepUp(int number) { machine::stepUp(reels_[number - 1]); }
void MainWindowModel::stepDown(int number) { machine::stepDown(reels_[number - 1]); }

void MainWindowModel::yaku(const std::array<std::int16_t, 3> &stops) {
  r2jyoudan = stops[1];
  r3jyoudan = stops[2];
  const int reel1 = stops[0];
  // For a reel-1 stop without a class the previous yakumei and tamaya stay in place.
  if (reel1 < 1 || reel1 > judgement::kClassCount)
    return;
  std::optional<judgement::JudgementInstance> &slot = classes_[reel1 - 1];
  // Each class is built on its first use and then kept, reel-1 stop 15 in slot 14. Both reel
  // values are therefore set anew before every judge().
  if (!slot)
    slot.emplace(reel1);
  judgement::JudgementInstance &instance = *slot;
  instance->r2jyoudan = r2jyoudan;
  instance->r3jyoudan = r3jyoudan;
  instance.judge();
  yakumei = instance->yakumei.toText();
  tamaya = instance->tamaya.toText();
}

int MainWindowModel::judgementInstances() const {
  int count = 0;
  for (const auto &slot : classes_)
    count += slot.has_value();
  return count;
}

} // namespace machine
