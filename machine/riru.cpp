/*
 * Runs the main window, where button clicks and four timers move three reels and the pattern they
 * come to rest on is judged. A tick or a step changes a Reel and then places its picture. yaku
 * reads the stops back from the pictures, asks the judgement instance for the reel-1 stop and
 * leaves the result in tamaya and yakumei, which showVerdict displays. So a picture has to be
 * placed before yaku runs, and yaku has to run before showVerdict. Hand spins keep their marks in
 * tim_, the automatic loop its step in autostep_.
 */
#include "riru.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>

#include "machine/intervals.h"
#include "platform/picture_file.h"
#include "resources/pictures.h"
#include "windows/riru_design.h"

namespace machine {

namespace {

// A new Reel starts at frame 0 with this offset, and the constructor never moves a picture to it.
// If the two differed, a pattern read before the first move would not match the reels.
static_assert(kStripDesignTop == windows::kReelDesignTop,
              "the reel pictures' design place is frame index 0");

// The buttons whose enabled state follows Idle (on) against HandSpin and AutoPlay (off).
constexpr const char *kPlayButtons[] = {"cmstart", "autostart", "cmend", "r1ue",  "r1sita",
                                        "r2ue",    "r2sita",    "r3ue",  "r3sita"};

// The name of reel `number`'s control: "Image2", "r2stop".
std::string reelControl(const char *prefix, int number, const char *suffix = "") {
  return prefix + std::to_string(number) + suffix;
}

} // namespace

riru::riru() : controls_(this, windows::riruControls(), windows::riruTabOrder()), secondary_(this) {
  platform::applyWindowDesign(this, windows::riruWindow());
  for (int number = 1; number <= 3; ++number)
    reelPictures_[number - 1] = controls_.picture(reelControl("Image", number));
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    timers_[i] = std::make_unique<platform::Timer>(this);
    timers_[i]->setInterval(windows::kRiruTimers[i].interval);
  }
  timers_[0]->onTick = [this] { Timer1_Timer(); };
  timers_[1]->onTick = [this] { Timer2_Timer(); };
  timers_[2]->onTick = [this] { Timer3_Timer(); };
  timers_[3]->onTick = [this] { Timer4_Timer(); };

  // The pointer form of connect takes plain member functions, so riru needs no Q_OBJECT; the
  // checked flag that clicked sends is dropped.
  const std::pair<const char *, void (riru::*)()> clicks[] = {
      {"cmstart", &riru::cmstart_Click},     {"r1stop", &riru::r1stop_Click},
      {"r2stop", &riru::r2stop_Click},       {"r3stop", &riru::r3stop_Click},
      {"r1ue", &riru::r1ue_Click},           {"r2ue", &riru::r2ue_Click},
      {"r3ue", &riru::r3ue_Click},           {"r1sita", &riru::r1sita_Click},
      {"r2sita", &riru::r2sita_Click},       {"r3sita", &riru::r3sita_Click},
      {"autostart", &riru::autostart_Click}, {"autostop", &riru::autostop_Click},
      {"cmend", &riru::cmend_Click},         {"Command1", &riru::Command1_Click},
      {"Command2", &riru::Command2_Click},   {"Command9", &riru::Command9_Click},
      {"Cmkaisetu", &riru::Cmkaisetu_Click}, {"Cmsousa", &riru::Cmsousa_Click},
  };
  for (auto [name, handler] : clicks)
    connect(controls_.button(name), &QPushButton::clicked, this, handler);

  // Has to follow the filling of reelPictures_, through which the strips are set.
  Form_Load();
  controls_.button("cmstart")->setFocus();
}

riru::~riru() = default;

void riru::Form_Load() {
  for (int number = 1; number <= 3; ++number) {
    const QString file = QDir::current().filePath(pictures::stripFileName(number));
    if (std::optional<QImage> strip = platform::loadPictureFile(file))
      reelPicture(number)->setPicture(QPixmap::fromImage(*strip));
  }
}

// Both kinds of play call this before they switch the reel timers on, so an edited speed takes
// effect at the next start and not during a spin.
void riru::takeReelStepInterval() {
  QLineEdit *box = controls_.textBox("Text1");
  IntervalChoice choice = reelStepInterval(box->text().toStdString());
  timint = choice.milliseconds;
  if (choice.writeBack)
    box->setText(QString::fromStdString(*choice.writeBack));
  for (int number = 1; number <= 3; ++number)
    timer(number).setInterval(timint);
}

void riru::setPlayButtonsEnabled(bool enabled) {
  for (const char *name : kPlayButtons)
    controls_.button(name)->setEnabled(enabled);
}

void riru::cmstart_Click() {
  // stopReel works out its count from these marks; one left over from the last spin would bring
  // the verdict too early.
  tim_ = {0, 0, 0};
  takeReelStepInterval();
  controls_.label("lbyakumei")->setCaption(QString());
  controls_.widget("Image4")->hide();
  setPlayButtonsEnabled(false);
  for (int number = 1; number <= 3; ++number)
    timer(number).setEnabled(true);
  for (const char *name : {"r1stop", "r2stop", "r3stop"})
    controls_.button(name)->setEnabled(true);
  // Qt gives no focus to a disabled widget, so the stop buttons are enabled first.
  controls_.button("r1stop")->setFocus();
}

// Counts this reel as one plus the marks of the other two, so a repeated stop of the same reel
// cannot raise the count. With marks {1, 0, 1}, stopping reel 2 gives 1 + 2 = 3 and the pattern is
// judged.
void riru::stopReel(int number) {
  std::int16_t others = 0;
  for (int other = 1; other <= 3; ++other)
    if (other != number)
      others = std::int16_t(others + tim_[other - 1]);
  timgoukei = std::int16_t(1 + others);
  tim_[number - 1] = 1;
  timer(number).setEnabled(false);
  if (timgoukei == 3) {
    yaku();
    showVerdict();
    // The play buttons come on before the last stop button goes off, so they can already take the
    // focus it gives up.
    setPlayButtonsEnabled(true);
  }
  // A focused button that disables itself hands the focus to the next tab stop.
  controls_.button(reelControl("r", number, "stop"))->setEnabled(false);
}

void riru::stepReel(int number, void (*move)(Reel &)) {
  // showVerdict only ever shows Image4, so an earlier win has to be hidden before the new judging.
  controls_.widget("Image4")->hide();
  move(reels_[number - 1]);
  moveReelPicture(number);
  yaku();
  showVerdict();
}

void riru::spinReel(int number) {
  spinTick(reels_[number - 1]);
  moveReelPicture(number);
}

void riru::moveReelPicture(int number) { reelPicture(number)->setTopTwips(reels_[number - 1].top); }

void riru::showVerdict() {
  if (tamaya == QLatin1String("WIN"))
    controls_.widget("Image4")->show();
  controls_.label("lbyakumei")->setCaption(yakumei);
}

// Works from the picture positions, not from reels_. An offset of -15410 gives (-15410 + 20280) /
// 974 = 5, so stop 22 - 5 = 17, and for reel 1 that selects slot 16.
void riru::yaku() {
  std::array<std::int16_t, 3> stops{};
  for (int number = 1; number <= 3; ++number)
    stops[number - 1] = upperRowStop(reelPicture(number)->topTwips());
  controls_.textBox("Text2")->setText(
      QStringLiteral("%1-%2-%3").arg(stops[0]).arg(stops[1]).arg(stops[2]));
  r2jyoudan = stops[1];
  r3jyoudan = stops[2];
  const int reel1 = stops[0];
  // Guards the array index; on this path tamaya and yakumei keep the previous verdict.
  if (reel1 < 1 || reel1 > judgement::kClassCount)
    return;
  // An instance is made the first time its reel-1 stop comes up and is reused from then on. Its
  // two inputs have to be set before judge, and its texts read after it.
  std::optional<judgement::JudgementInstance> &slot = classes_[reel1 - 1];
  if (!slot)
    slot.emplace(reel1);
  judgement::JudgementInstance &instance = *slot;
  instance->r2jyoudan = r2jyoudan;
  instance->r3jyoudan = r3jyoudan;
  instance.judge();
  yakumei = QString::fromStdString(instance->yakumei.toText());
  tamaya = QString::fromStdString(instance->tamaya.toText());
}

// Equals the number of different reel-1 stops judged so far, since slots are filled on demand and
// not emptied.
int riru::judgementInstances() const {
  int count = 0;
  for (const auto &slot : classes_)
    count += slot.has_value();
  return count;
}

void riru::autostart_Click() {
  for (const char *name : {"cmstart", "r1stop", "r2stop", "r3stop", "cmend", "r1ue", "r1sita",
                           "r2ue", "r2sita", "r3ue", "r3sita"})
    controls_.button(name)->setEnabled(false);
  takeReelStepInterval();
  QLineEdit *box = controls_.textBox("Text3");
  IntervalChoice choice = automaticInterval(box->text().toStdString());
  if (choice.writeBack)
    box->setText(QString::fromStdString(*choice.writeBack));
  timer(4).setInterval(choice.milliseconds);
  for (int number = 1; number <= 4; ++number)
    timer(number).setEnabled(true);
  controls_.button("autostop")->setEnabled(true);
  // autostart is missing from the list above and goes off here, once autostop is on.
  controls_.button("autostart")->setEnabled(false);
  controls_.button("autostop")->setFocus();
}

// One round takes six ticks: 1 and 2 stop reels 1 and 2, 3 and 4 stop reel 3 and judge, 5 clears
// the verdict and spins all three again, and the sixth only sets the counter back to 0.
void riru::Timer4_Timer() {
  ++autostep_;
  switch (autostep_) {
  case 1:
  case 2:
    timer(autostep_).setEnabled(false);
    break;
  case 3:
  // Judging again at step 4 covers a reel 3 that Command1_Click set going after step 3.
  case 4:
    timer(3).setEnabled(false);
    yaku();
    showVerdict();
    break;
  case 5:
    controls_.widget("Image4")->hide();
    controls_.label("lbyakumei")->setCaption(QString());
    for (int number = 1; number <= 3; ++number)
      timer(number).setEnabled(true);
    break;
  default:
    autostep_ = 0;
    break;
  }
}

// Halts the reels where they stand without judging them.
void riru::autostop_Click() {
  for (int number = 1; number <= 4; ++number)
    timer(number).setEnabled(false);
  controls_.button("autostart")->setEnabled(true);
  controls_.button("autostop")->setEnabled(false);
  setPlayButtonsEnabled(true);
  controls_.button("autostart")->setFocus();
}

void riru::cmend_Click() {
  secondary_.closeAll();
  // close runs closeEvent, which switches the timers off before the event loop is asked to end.
  close();
  QCoreApplication::quit();
}

void riru::closeEvent(QCloseEvent *event) {
  // A help or readme window may keep the program running: the closed window
  // must not spin and judge on unseen.
  for (int number = 1; number <= 4; ++number)
    timer(number).setEnabled(false);
  QWidget::closeEvent(event);
}

// These two switch only the reel-3 timer; stop marks and button states stay as they are.
void riru::Command1_Click() { timer(3).setEnabled(true); }
void riru::Command2_Click() { timer(3).setEnabled(false); }
void riru::Command9_Click() { secondary_.showReadme(); }
void riru::Cmkaisetu_Click() { secondary_.showKaisetu(); }
void riru::Cmsousa_Click() { secondary_.showSousa(); }

} // namespace machine
