#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

#include "machine/main_window_model.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "windows/secondary_windows.h"

namespace machine {

// The main window: three reels behind the reel opening, hand play, the
// automatic loop, and the verdict of every stop pattern the reels rest on.
// Its handlers run the play in its model and show the outcome in the controls.
class riru : public QWidget {
public:
  riru();
  ~riru() override;

  // Loads the strip pictures from the current directory; a file that is
  // missing or holds no picture leaves that reel with its built-in strip.
  void Form_Load();

  void cmstart_Click();
  void r1stop_Click() { stopReel(1); }
  void r2stop_Click() { stopReel(2); }
  void r3stop_Click() { stopReel(3); }
  void r1ue_Click() { stepReel(1, &MainWindowModel::stepUp); }
  void r2ue_Click() { stepReel(2, &MainWindowModel::stepUp); }
  void r3ue_Click() { stepReel(3, &MainWindowModel::stepUp); }
  void r1sita_Click() { stepReel(1, &MainWindowModel::stepDown); }
  void r2sita_Click() { stepReel(2, &MainWindowModel::stepDown); }
  void r3sita_Click() { stepReel(3, &MainWindowModel::stepDown); }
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

  const MainWindowModel &model() const { return model_; }
  const platform::Controls &controls() const { return controls_; }
  platform::Timer &timer(int number) { return *timers_[number - 1]; }
  windows::SecondaryWindows &secondaryWindows() { return secondary_; }

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  // The controls the handlers use, each resolved once from the design table.
  struct Handles {
    explicit Handles(const platform::Controls &controls);
    QPushButton *cmstart, *autostart, *autostop, *cmend;
    std::array<QPushButton *, 3> stop; // r1stop to r3stop
    std::array<QPushButton *, 3> ue;   // r1ue to r3ue: ▲
    std::array<QPushButton *, 3> sita; // r1sita to r3sita: ▼
    QPushButton *Command1, *Command2, *Command9, *Cmkaisetu, *Cmsousa;
    std::array<platform::PictureBox *, 3> reel; // Image1 to Image3
    platform::PictureBox *Image4;               // the win picture
    platform::Label *lbyakumei;
    QLineEdit *Text1, *Text2, *Text3;
  };

  void stopReel(int number);
  void stepReel(int number, void (MainWindowModel::*move)(int));
  void spinReel(int number);
  void moveReelPicture(int number);
  void showVerdict();
  void takeReelStepInterval();
  void showState();
  void switchTimers();
  QPushButton *button(PlayButton button) const;

  platform::Controls controls_;
  Handles ui_;
  std::array<std::unique_ptr<platform::Timer>, 4> timers_; // Timer1 to Timer4
  MainWindowModel model_;
  windows::SecondaryWindows secondary_;
};

} // namespace machine
