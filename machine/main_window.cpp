/*
 * Runs a three-reel machine in a Qt window. Clicks and four timers call handlers that change the
 * model first and then carry the outcome to the controls: positions to the reel pictures, flags to
 * the timers and buttons, the verdict to the label. Timers 1 to 3 spin one reel each and timer 4
 * drives the automatic loop. Judging runs the other way: yaku reads the stops back from the
 * pictures and gives them to the model, so a picture has to be moved before yaku, and showVerdict
 * comes after it.
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>

#include "machine/intervals.h"
#include "platform/picture_file.h"
#include "platform/window_frame.h"
#include "resources/pictures.h"
#include "windows/main_window_design.h"

namespace machine {

// The lookup names are plain strings that must match the design table; the compiler does not
// notice a misspelt one.
riru::Handles::Handles(const platform::Controls &c)
    : cmstart(c.button("cmstart")), autostart(c.button("autostart")),
      autostop(c.button("autostop")),
      cmend(c.button("cmend")), stop{c.button("r1stop"), c.button("r2stop"), c.button("r3stop")},
      ue{c.button("r1ue"), c.button("r2ue"), c.button("r3ue")}, sita{c.button("r1sita"),
                                                                     c.button("r2sita"),
                                                                     c.button("r3sita")},
      Command1(c.button("Command1")), Command2(c.button("Command2")),
      Command9(c.button("Command9")), Cmkaisetu(c.button("Cmkaisetu")),
      Cmsousa(c.button("Cmsousa")), reel{c.picture("Image1"), c.picture("Image2"),
                                         c.picture("Image3")},
      Image4(c.picture("Image4")), lbyakumei(c.label("lbyakumei")), Text1(c.textBox("Text1")),
      Text2(c.textBox("Text2")), Text3(c.textBox("Text3")) {}

// controls_ is declared ahead of ui_ and so is built first, which Handles needs because it looks
// its pointers up there.
riru::riru()
    : controls_(this, windows::riruControls(), windows::riruTabOrder()), ui_(controls_),
      secondary_(this) {
  platform::applyWindowDesign(this, windows::riruWindow());
  // Index 0 to 3 stands for Timer1 to Timer4. The design intervals set here are replaced when play
  // starts, by takeReelStepInterval and autostart_Click.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    timers_[i] = std::make_unique<platform::Timer>(this);
    timers_[i]->setInterval(windows::kRiruTimers[i].interval);
  }
  timers_[0]->onTick = [this] { Timer1_Timer(); };
  timers_[1]->onTick = [this] { Timer2_Timer(); };
  timers_[2]->onTick = [this] { Timer3_Timer(); };
  timers_[3]->onTick = [this] { Timer4_Timer(); };

  using Handler = void (riru::*)();
  // The position in each table decides the reel: entry 0 is wired to the reel-1 button, entry 2 to
  // the reel-3 button.
  const Handler stops[] = {&riru::r1stop_Click, &riru::r2stop_Click, &riru::r3stop_Click};
  const Handler ups[] = {&riru::r1ue_Click, &riru::r2ue_Click, &riru::r3ue_Click};
  const Handler downs[] = {&riru::r1sita_Click, &riru::r2sita_Click, &riru::r3sita_Click};
  for (int i = 0; i < 3; ++i) {
    connect(ui_.stop[i], &QPushButton::clicked, this, stops[i]);
    connect(ui_.ue[i], &QPushButton::clicked, this, ups[i]);
    connect(ui_.sita[i], &QPushButton::clicked, this, downs[i]);
  }
  const std::pair<QPushButton *, Handler> clicks[] = {
      {ui_.cmstart, &riru::cmstart_Click},   {ui_.autostart, &riru::autostart_Click},
      {ui_.autostop, &riru::autostop_Click}, {ui_.cmend, &riru::cmend_Click},
      {ui_.Command1, &riru::Command1_Click}, {ui_.Command2, &riru::Command2_Click},
      {ui_.Command9, &riru::Command9_Click}, {ui_.Cmkaisetu, &riru::Cmkaisetu_Click},
      {ui_.Cmsousa, &riru::Cmsousa_Click},
  };
  for (auto [control, handler] : clicks)
    connect(control, &QPushButton::clicked, this, handler);

  Form_Load();
  ui_.cmstart->setFocus();
}

riru::~riru() = default;

void riru::Form_Load() {
  for (int number = 1; number <= 3; ++number) {
    // The path is built from the working directory, not from the program's own folder, so the
    // place the program is started from decides which strips load.
    const QString file = QDir::current().filePath(pictures::stripFileName(number));
    if (std::optional<QImage> strip = platform::loadPictureFile(file))
      ui_.reel[number - 1]->setPicture(QPixmap::fromImage(*strip));
  }
}

// A button listed in kButtonStates needs a case here, since showState uses the returned pointer
// directly.
QPushButton *riru::button(PlayButton button) const {
  switch (button) {
  case PlayButton::cmstart:
    return ui_.cmstart;
  case PlayButton::autostart:
    return ui_.autostart;
  case PlayButton::cmend:
    return ui_.cmend;
  case PlayButton::r1ue:
    return ui_.ue[0];
  case PlayButton::r1sita:
    return ui_.sita[0];
  case PlayButton::r2ue:
    return ui_.ue[1];
  case PlayButton::r2sita:
    return ui_.sita[1];
  case PlayButton::r3ue:
    return ui_.ue[2];
  case PlayButton::r3sita:
    return ui_.sita[2];
  case PlayButton::r1stop:
    return ui_.stop[0];
  case PlayButton::r2stop:
    return ui_.stop[1];
  case PlayButton::r3stop:
    return ui_.stop[2];
  case PlayButton::autostop:
    return ui_.autostop;
  }
  return nullptr;
}

// Brings buttons and timers in line with the model. It ends with switchTimers, so a handler that
// calls it needs no separate call unless the timers must change earlier.
void riru::showState() {
  // Enabling comes first: a focused button that disables itself hands the
  // focus to the next enabled tab stop, which may be one this step enables
  // (the third stop button passes it to cmstart).
  for (bool on : {true, false})
    for (const ButtonStates &row : kButtonStates)
      if (model_.enabled(row.button) == on)
        button(row.button)->setEnabled(on);
  switchTimers();
}

void riru::switchTimers() {
  for (int number = 1; number <= 4; ++number)
    timer(number).setEnabled(model_.timerOn(number));
}

void riru::takeReelStepInterval() {
  if (std::optional<std::string> writeBack =
          model_.takeReelStepInterval(ui_.Text1->text().toStdString()))
    ui_.Text1->setText(QString::fromStdString(*writeBack));
  // Only the reel timers take this interval; timer 4 gets its own in autostart_Click.
  for (int number = 1; number <= 3; ++number)
    timer(number).setInterval(model_.timint);
}

void riru::cmstart_Click() {
  model_.start();
  takeReelStepInterval();
  ui_.lbyakumei->setCaption(QString());
  ui_.Image4->hide();
  showState();
  // The focus moves after showState because Qt gives no focus to a disabled widget, and the stop
  // button may be enabled only by that call.
  ui_.stop[0]->setFocus();
}

void riru::stopReel(int number) {
  const bool third = model_.stop(number);
  // The pressed reel's timer goes off before the pattern is read; showState would do so only after
  // the verdict.
  switchTimers();
  if (third) {
    yaku();
    showVerdict();
  }
  showState();
}

// The win picture is hidden first because showVerdict can only show it; otherwise it would stay up
// after stepping from a winning pattern to a losing one. The picture moves before yaku, which
// would otherwise judge the old position.
void riru::stepReel(int number, void (MainWindowModel::*move)(int)) {
  ui_.Image4->hide();
  (model_.*move)(number);
  moveReelPicture(number);
  yaku();
  showVerdict();
}

// Spinning moves the reel without judging; the verdict waits for the third stop or a judging tick
// of timer 4.
void riru::spinReel(int number) {
  model_.spinTick(number);
  moveReelPicture(number);
}

void riru::moveReelPicture(int number) {
  ui_.reel[number - 1]->setTopTwips(model_.reel(number).top);
}

void riru::showVerdict() {
  if (model_.tamaya == "WIN")
    ui_.Image4->show();
  ui_.lbyakumei->setCaption(QString::fromStdString(model_.yakumei));
}

// The pattern is read in reel order, since the model takes entry 0 as the reel-1 stop that picks
// the judgement class. Text2 shows it as, for example, 15-1-4.
void riru::yaku() {
  std::array<std::int16_t, 3> stops{};
  for (int number = 1; number <= 3; ++number)
    stops[number - 1] = upperRowStop(ui_.reel[number - 1]->topTwips());
  ui_.Text2->setText(QStringLiteral("%1-%2-%3").arg(stops[0]).arg(stops[1]).arg(stops[2]));
  model_.yaku(stops);
}

void riru::autostart_Click() {
  takeReelStepInterval();
  IntervalChoice choice = automaticInterval(ui_.Text3->text().toStdString());
  if (choice.writeBack)
    ui_.Text3->setText(QString::fromStdString(*choice.writeBack));
  timer(4).setInterval(choice.milliseconds);
  model_.autoStart();
  showState();
  ui_.autostop->setFocus();
}

// With an interval of 900 and the cycle at its start, reels 1 and 2 stop at 900 and 1800 ms, reel
// 3 stops and is judged at 2700, the pattern is judged again at 3600, and the reels restart at
// 4500.
void riru::Timer4_Timer() {
  const AutoTick tick = model_.autoTick();
  switchTimers();
  if (tick == AutoTick::Judge) {
    yaku();
    showVerdict();
  } else if (tick == AutoTick::Restart) {
    ui_.Image4->hide();
    ui_.lbyakumei->setCaption(QString());
  }
}

// The reels rest where they are and are not judged, so the label keeps its last caption.
void riru::autostop_Click() {
  model_.autoStop();
  showState();
  ui_.autostart->setFocus();
}

void riru::cmend_Click() {
  secondary_.closeAll();
  // close() runs closeEvent, which switches the timers off before the program is told to quit.
  close();
  QCoreApplication::quit();
}

void riru::closeEvent(QCloseEvent *event) {
  // A help or readme window may keep the program running: the closed window
  // must not spin and judge on unseen.
  model_.switchTimersOff();
  switchTimers();
  QWidget::closeEvent(event);
}

void riru::Command1_Click() {
  // Spins reel 3 alone. The play state stays as it is, so only the timers need updating, not the
  // buttons.
  model_.switchTimer(3, true);
  switchTimers();
}
void riru::Command2_Click() {
  model_.switchTimer(3, false);
  switchTimers();
}
void riru::Command9_Click() { secondary_.showReadme(); }
void riru::Cmkaisetu_Click() { secondary_.showKaisetu(); }
void riru::Cmsousa_Click() { secondary_.showSousa(); }

} // namespace machine
