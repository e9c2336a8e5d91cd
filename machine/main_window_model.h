#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "judgement/classes.h"
#include "machine/reel.h"

namespace machine {

enum class PlayState { Idle, HandSpin, AutoPlay };

// The buttons whose enabled state follows the main window's state. The
// readme and help buttons are on in every state and are not among them.
enum class PlayButton {
  cmstart,
  autostart,
  cmend,
  r1ue,
  r1sita,
  r2ue,
  r2sita,
  r3ue,
  r3sita,
  r1stop,
  r2stop,
  r3stop,
  autostop,
};

// How a button stands in a state; a stop button of a hand spin stays on
// until it is pressed.
enum class In { Off, On, UntilPressed };

struct ButtonStates {
  PlayButton button;
  In idle, handSpin, autoPlay;
};

// clang-format off
inline constexpr ButtonStates kButtonStates[] = {
    // button                 Idle     HandSpin          AutoPlay
    {PlayButton::cmstart,     In::On,  In::Off,          In::Off},
    {PlayButton::autostart,   In::On,  In::Off,          In::Off},
    {PlayButton::cmend,       In::On,  In::Off,          In::Off},
    {PlayButton::r1ue,        In::On,  In::Off,          In::Off},
    {PlayButton::r1sita,      In::On,  In::Off,          In::Off},
    {PlayButton::r2ue,        In::On,  In::Off,          In::Off},
    {PlayButton::r2sita,      In::On,  In::Off,          In::Off},
    {PlayButton::r3ue,        In::On,  In::Off,          In::Off},
    {PlayButton::r3sita,      In::On,  In::Off,          In::Off},
    {PlayButton::r1stop,      In::Off, In::UntilPressed, In::Off},
    {PlayButton::r2stop,      In::Off, In::UntilPressed, In::Off},
    {PlayButton::r3stop,      In::Off, In::UntilPressed, In::Off},
    {PlayButton::autostop,    In::Off, In::Off,          In::On},
};
// clang-format on

// What a tick of the automatic loop asks of the window besides its timers.
enum class AutoTick { None, Judge, Restart };

// The main window's play as plain values: its state, the reels, the stopped
// marks of a hand spin, the automatic loop's step counter, which timers are
// switched on, and the judging of a stop pattern. Reels and timers are
// numbered 1 to 3 (reel timers) and 4 (the automatic timer).
class MainWindowModel {
public:
  // The members the window shows and its users read.
  std::int16_t r2jyoudan = 0;
  std::int16_t r3jyoudan = 0;
  std::string tamaya;         // "WIN" or empty
  std::string yakumei;        // lines joined by "\r\n"
  std::int16_t timgoukei = 0; // reels stopped so far in the current hand spin
  std::int16_t timint = 0;    // reel step interval, ms

  PlayState state() const { return state_; }
  bool enabled(PlayButton button) const;
  bool timerOn(int number) const { return timers_[number - 1]; }
  const Reel &reel(int number) const { return reels_[number - 1]; }
  std::int16_t autostep() const { return autostep_; }

  // Takes the reel step interval from the speed box's text into `timint`;
  // gives the text to write back into the box, if any.
  std::optional<std::string> takeReelStepInterval(const std::string &text);

  void start();
  // Stops reel `number` of a hand spin; true at the third stop, which judges.
  bool stop(int number);
  void autoStart();
  void autoStop();
  AutoTick autoTick();
  void switchTimer(int number, bool on) { timers_[number - 1] = on; }
  void switchTimersOff() { timers_ = {}; }

  void spinTick(int number);
  void stepUp(int number);
  void stepDown(int number);

  // The judging step on the upper-row stops read back from the reels.
  void yaku(const std::array<std::int16_t, 3> &stops);
  int judgementInstances() const;

private:
  PlayState state_ = PlayState::Idle;
  std::array<Reel, 3> reels_{};
  std::array<std::int16_t, 3> tim_{}; // stopped marks of the current hand spin
  std::int16_t autostep_ = 0;
  std::array<bool, 4> timers_{};
  std::array<std::optional<judgement::JudgementInstance>, judgement::kClassCount> classes_;
};

} // namespace machine
