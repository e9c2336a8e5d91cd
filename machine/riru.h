#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "judgement/classes.h"
#include "machine/reel.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "windows/secondary_windows.h"

namespace machine {

// The main window: three reels behind the reel opening, hand play, the
// automatic loop, and the verdict of every stop pattern the reels rest on.
class riru : public QWidget {
public:
  riru();
  ~riru() override;

  // Members the other windows and the tests read.
  std::int16_t r2jyoudan = 0;
  std::int16_t r3jyoudan = 0;
  QString tamaya;
  QString yakumei;
  std::int16_t timgoukei = 0; // reels stopped so far in the current hand spin
  std::int16_t timint = 0;    // reel step interval, ms

  // Loads the strip pictures from the current directory; a file that is
  // missing or holds no picture leaves that reel with its built-in strip.
  void Form_Load();

  void cmstart_Click();
  void r1stop_Click() { stopReel(1); }
  void r2stop_Click() { stopReel(2); }
  void r3stop_Click() { stopReel(3); }
  void r1ue_Click() { stepReel(1, &stepUp); }
  void r2ue_Click() { stepReel(2, &stepUp); }
  void r3ue_Click() { stepReel(3, &stepUp); }
  void r1sita_Click() { stepReel(1, &stepDown); }
  void r2sita_Click() { stepReel(2, &stepDown); }
  void r3sita_Click() { stepReel(3, &stepDown); }
  void Timer1_Timer() { spinReel(1); }
  void Timer2_Timer() { spinReel(2); }
  void Timer3_Timer() { spinReel(3); }
  void autostart_Click();
  void autostop_Click();
  void Timer4_Timer();
  void cmend_Click();
  void Command1_Click();
  void Command2_Click();
  void Command9_Click();
  void Cmkaisetu_Click();
  void Cmsousa_Click();

  // The judging step: reads the stop pattern back from the reel pictures and
  // takes over the verdict of the judgement class of its reel-1 stop.
  void yaku();

  const platform::Controls &controls() const { return controls_; }
  platform::Timer &timer(int number) { return *timers_[number - 1]; }
  const Reel &reel(int number) const { return reels_[number - 1]; }
  std::int16_t autostep() const { return autostep_; }
  windows::SecondaryWindows &secondaryWindows() { return secondary_; }
  // How many judgement class instances exist.
  int judgementInstances() const;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void stopReel(int number);
  void stepReel(int number, void (*move)(Reel &));
  void spinReel(int number);
  void moveReelPicture(int number);
  void showVerdict();
  void takeReelStepInterval();
  void setPlayButtonsEnabled(bool enabled);
  platform::PictureBox *reelPicture(int number) const { return reelPictures_[number - 1]; }

  platform::Controls controls_;
  std::array<std::unique_ptr<platform::Timer>, 4> timers_;
  std::array<platform::PictureBox *, 3> reelPictures_{}; // Image1 to Image3
  std::array<Reel, 3> reels_{};
  std::array<std::int16_t, 3> tim_{}; // stopped marks of the current hand spin
  std::int16_t autostep_ = 0;
  std::array<std::optional<judgement::JudgementInstance>, judgement::kClassCount> classes_;
  windows::SecondaryWindows secondary_;
};

} // namespace machine
