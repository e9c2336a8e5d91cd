// Plays the main window at random through its real widgets and checks it,
// after every event, against a small model of what the player must see.
// A failing sequence prints its seed; ZOVI_SEED=<seed> replays just that one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

#include "judgement/classes.h"
#include "machine/intervals.h"
#include "machine/main_window.h"
#include "platform/message_box.h"
#include "support/table_verdict.h"
#include "temporary_folder.h"

namespace {

// Sends random clicks, keys, texts and timer ticks to a real main window and keeps a simpler
// account of what should be on the screen. RandomPlay::step picks one event, passes it to the
// widget or timer and applies its effect to the Model; check then compares buttons, timers, reels,
// label and win picture with it. The State decides which buttons are enabled, and an event on a
// disabled button or a still timer leaves the Model alone. All choices come from one generator, so
// a seed fixes the whole sequence.
enum class State { Idle, HandSpin, AutoPlay };

// What the player must see, kept in upper-row stops as the reels show them.
struct Model {
  State state = State::Idle;
  std::array<int, 3> stops{1, 1, 1};
  // Follows Timer1 to Timer3: a reel spins exactly while its timer ticks.
  std::array<bool, 3> spinning{};
  std::array<bool, 3> stopped{}; // stop buttons pressed in this hand spin
  // Ticks of the automatic timer within its round. Neither autostart nor autostop resets it, so an
  // interrupted round goes on where it was: after two ticks, a stop and a new start, the next tick
  // stops reel 3 while reels 1 and 2 still spin.
  int autostep = 0;
  bool winShown = false;
  std::optional<std::array<int, 3>> judged; // the pattern the label shows, if any

  int stopsPressed() const { return stopped[0] + stopped[1] + stopped[2]; }
};

// The leading :: reaches the global function of the same name; without it the call would look here
// first.
std::pair<QString, bool> tableVerdict(const std::array<int, 3> &p) {
  auto [text, flag] = ::tableVerdict(p[0], p[1], p[2]);
  return {text, flag == "WIN"};
}

// Stops run from 1 to 21 in a ring. A timer tick and a "sita" button go down, a "ue" button goes
// up.
int down(int stop) { return stop == 1 ? 21 : stop - 1; }
int up(int stop) { return stop == 21 ? 1 : stop + 1; }

// Usable and unusable intervals, with 32767 and 32768 on either side of the 16-bit limit. The list
// does not say which are accepted; checkIntervalBoxes judges what the window left in the box.
const char *const kTexts[] = {"",   "  ",    "0",     "1",     "35",     "100",
                              "-1", "32767", "32768", "2.5",   "abc",    "１００",
                              "00", " 7 ",   "1e3",   "99999", "\t12\t", "+3"};

// Command3, Command4 and Command5 have no branch in pressed, so a click on them must change
// nothing the Model follows.
const char *const kButtons[] = {"cmstart",   "r1stop",   "r2stop",   "r3stop",   "r1ue",
                                "r1sita",    "r2ue",     "r2sita",   "r3ue",     "r3sita",
                                "autostart", "autostop", "Command4", "Command3", "Command5"};

class RandomPlay {
public:
  explicit RandomPlay(std::uint32_t seed) : random_(seed) {
    window_ = std::make_unique<machine::riru>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // Key events go to the focused widget, and there is none until the window is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  void run(int events) {
    // An ASSERT inside check leaves only check, so the loop itself has to look for a failure and
    // stop at the first bad event.
    for (int event = 0; event < events && !testing::Test::HasFailure(); ++event) {
      step();
      check(event);
    }
  }

private:
  // Gives 0 to n - 1. An added, dropped or moved call shifts all later draws, and an old seed then
  // plays another sequence.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  QPushButton *button(const std::string &name) { return window_->controls().button(name); }

  void step() {
    switch (pick(9)) {
    case 8:
      secondaryWindow();
      break;
    case 0:
    case 1:
      click(kButtons[pick(std::size(kButtons))]);
      break;
    case 2:
      // Space three times in four, Tab otherwise.
      key(pick(4) ? Qt::Key_Space : Qt::Key_Tab);
      break;
    case 3: {
      QLineEdit *box = window_->controls().textBox(pick(2) ? "Text1" : "Text3");
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Delete);
      const char *text = kTexts[pick(std::size(kTexts))];
      // One time in eight the box gets 1 to 3000 nines at once, far beyond what an interval can
      // hold.
      if (pick(8) == 0)
        box->setText(QString(pick(3000) + 1, QChar('9')));
      else
        for (QChar c : QString::fromUtf8(text)) // typed one key at a time, full-width ones too
          QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
      break;
    }
    case 4:
    case 5:
      for (int ticks = pick(30); ticks > 0; --ticks)
        reelTick(pick(3) + 1);
      break;
    case 6:
      automaticTick();
      break;
    case 7: { // step buttons in a burst
      const std::string name = "r" + std::to_string(pick(3) + 1) + (pick(2) ? "ue" : "sita");
      // Up to 25 presses, more than the 21 stops, so a burst can take a reel past a full turn.
      for (int presses = pick(25) + 1; presses > 0; --presses)
        click(name);
      break;
    }
    }
  }

  // Opens, hides or closes one of the readme and help windows, whatever the reels do.
  void secondaryWindow() {
    windows::SecondaryWindows &windows = window_->secondaryWindows();
    const int which = pick(3);
    const char *opener[] = {"Command9", "Cmkaisetu", "Cmsousa"};
    // Taken afresh each time, as a window may be null before it is opened or after it is closed.
    // The Model has no part in these windows: whatever happens to them, the next check expects the
    // main window unchanged.
    QWidget *loaded[] = {windows.readme(), windows.kaisetu(), windows.sousa()};
    QWidget *target = loaded[which];
    switch (pick(3)) {
    case 0:
      click(opener[which]);
      break;
    case 1: // its own OK or "閉　じ　る"
      if (target && target->isVisible())
        QTest::mouseClick(target->findChild<QPushButton *>("Command1"), Qt::LeftButton);
      break;
    case 2: // its close box
      if (target && target->isVisible())
        target->close();
      // Carries out pending deletions now, as no event loop runs here to do it. Otherwise a closed
      // window could still be counted among the top-level widgets in check.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      break;
    }
  }

  void click(const std::string &name) {
    QPushButton *target = button(name);
    // Must be read before the click, because the press itself may disable the button, as cmstart
    // does.
    const bool enabled = target->isEnabled();
    QTest::mouseClick(target, Qt::LeftButton);
    if (enabled)
      pressed(name);
  }

  void key(Qt::Key key) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
      return;
    // The space bar presses the focused button, which acts only when enabled.
    auto *target = qobject_cast<QPushButton *>(focus);
    const bool presses = key == Qt::Key_Space && target && target->isEnabled();
    QTest::keyClick(focus, key);
    if (presses)
      pressed(target->objectName().toStdString());
  }

  void reelTick(int reel) {
    if (!window_->timer(reel).isTicking())
      return;
    // The tick is called directly instead of waiting for the interval to pass. A timer that is not
    // ticking is passed over above, as it would not fire.
    window_->timer(reel).onTick();
    model_.stops[reel - 1] = down(model_.stops[reel - 1]);
  }

  void automaticTick() {
    if (!window_->timer(4).isTicking())
      return;
    window_->timer(4).onTick();
    // A round is six ticks: 1 and 2 stop the first two reels, 3 stops the last and judges, 4 does
    // the same again, 5 clears the result and spins all reels, and 6 only sets the count back to
    // 0.
    switch (++model_.autostep) {
    case 1:
    case 2:
      model_.spinning[model_.autostep - 1] = false;
      break;
    case 3:
    case 4:
      model_.spinning[2] = false;
      judge();
      break;
    case 5:
      model_.winShown = false;
      model_.judged.reset();
      cleared_ = true;
      model_.spinning = {true, true, true};
      break;
    default:
      model_.autostep = 0;
    }
  }

  void judge() {
    // A copy, so the label is still expected to show this pattern when the reels move on.
    model_.judged = model_.stops;
    // Sets the win picture but never takes it away. Whoever needs it gone, such as a step button,
    // must clear it before judging.
    if (tableVerdict(model_.stops).second)
      model_.winShown = true;
    cleared_ = false;
  }

  // The effect of a press on an enabled button.
  void pressed(const std::string &name) {
    if (name == "cmstart") {
      model_.state = State::HandSpin;
      model_.stopped = {};
      model_.spinning = {true, true, true};
      model_.winShown = false;
      model_.judged.reset();
      cleared_ = true;
      // Starting must leave a usable interval in the box, whatever was typed there. A hand spin
      // needs the reel interval alone, automatic play both.
      checkIntervalBoxes(false);
    } else if (name.size() == 6 && name.substr(2) == "stop") {
      // The digit in the name gives the index: "r2stop" is reel 1 counted from 0.
      const int reel = name[1] - '1';
      model_.stopped[reel] = true;
      model_.spinning[reel] = false;
      // The buttons may be pressed in any order; the third press judges and ends the spin.
      if (model_.stopsPressed() == 3) {
        judge();
        model_.state = State::Idle;
      }
    } else if (name.substr(2) == "ue" || name.substr(2) == "sita") {
      const int reel = name[1] - '1';
      model_.winShown = false;
      model_.stops[reel] =
          name.substr(2) == "ue" ? up(model_.stops[reel]) : down(model_.stops[reel]);
      judge();
    } else if (name == "autostart") {
      // The last verdict and the win picture stay as they were until the automatic ticks change
      // them.
      model_.state = State::AutoPlay;
      model_.spinning = {true, true, true};
      checkIntervalBoxes(true);
    } else if (name == "autostop") {
      // All reels halt where they are and nothing is judged.
      model_.state = State::Idle;
      model_.spinning = {};
    }
  }

  void checkIntervalBoxes(bool automatic) {
    auto usable = [](QLineEdit *box, int interval) {
      std::optional<std::int16_t> value = machine::intervalValue(box->text().toStdString());
      // The text must read as 1 or more and equal the timer's interval, so a typed "0" has to have
      // been replaced by the window.
      EXPECT_TRUE(value && *value >= 1 && *value == interval) << box->text().toStdString();
    };
    usable(window_->controls().textBox("Text1"), window_->timer(1).interval());
    if (automatic)
      usable(window_->controls().textBox("Text3"), window_->timer(4).interval());
  }

  void check(int event) {
    const State state = model_.state;
    auto on = [&](const char *name) { return button(name)->isEnabled(); };
    for (const char *name :
         {"cmstart", "autostart", "cmend", "r1ue", "r1sita", "r2ue", "r2sita", "r3ue", "r3sita"})
      ASSERT_EQ(on(name), state == State::Idle) << name << " at event " << event;
    ASSERT_EQ(on("autostop"), state == State::AutoPlay) << "event " << event;
    for (int reel = 0; reel < 3; ++reel) {
      const std::string stop = "r" + std::to_string(reel + 1) + "stop";
      // A stop button works during a hand spin until it has been pressed itself.
      ASSERT_EQ(on(stop.c_str()), state == State::HandSpin && !model_.stopped[reel])
          << stop << " at event " << event;
      ASSERT_EQ(window_->timer(reel + 1).isTicking(), model_.spinning[reel])
          << "Timer" << reel + 1 << " at event " << event;
    }
    for (const char *name : {"Command9", "Cmkaisetu", "Cmsousa"})
      ASSERT_TRUE(on(name));
    std::map<QString, int> windowsOfKind; // never two of one kind
    for (QWidget *top : QApplication::topLevelWidgets())
      ++windowsOfKind[top->objectName()];
    // A kind that is not open is simply entered as 0 by the map and passes.
    for (const char *name : {"riru", "Form1", "Fkaisetu", "Fsousa"})
      ASSERT_LE(windowsOfKind[name], 1) << name << " at event " << event;
    ASSERT_EQ(window_->timer(4).isTicking(), state == State::AutoPlay);

    for (int reel = 0; reel < 3; ++reel) {
      const auto *picture = window_->controls().picture("Image" + std::to_string(reel + 1));
      // Turns the picture's actual position back into a stop, so this checks what is drawn, not a
      // number the window keeps.
      ASSERT_EQ(machine::upperRowStop(picture->topTwips()), model_.stops[reel])
          << "reel " << reel + 1 << " at event " << event;
    }
    const QString shown = window_->controls().label("lbyakumei")->caption();
    // With no verdict due, the label is empty after a start or an automatic clearing; the opening
    // text is expected only before the first of these or the first judgement.
    if (model_.judged)
      ASSERT_EQ(shown, tableVerdict(*model_.judged).first) << "event " << event;
    else
      ASSERT_EQ(shown, cleared_ ? QString() : QStringLiteral("ＢＩＧじゃ～！！"))
          << "event " << event;
    ASSERT_EQ(window_->controls().widget("Image4")->isVisible(), model_.winShown)
        << "event " << event;
  }

  std::mt19937 random_;
  std::unique_ptr<machine::riru> window_;
  Model model_;
  bool cleared_ = false;
};

} // namespace

TEST(RandomPlay, MainWindowFollowsItsStateTables) {
  TemporaryCurrentFolder folder;
  int messages = 0;
  // Counts the messages in place of a box that would wait for an answer. The handler refers to a
  // local variable, so it must be taken away again before the test ends.
  platform::setMessageHandler([&](const QString &, const QString &) { ++messages; });
  std::vector<std::uint32_t> seeds;
  constexpr std::uint32_t kUsualSeeds = 60;
  const char *count = std::getenv("ZOVI_SEEDS"); // to play more than the usual ones
  // A single seed goes before ZOVI_SEEDS, which then has no effect.
  if (const char *seed = std::getenv("ZOVI_SEED"))
    seeds.push_back(std::uint32_t(std::stoul(seed)));
  else
    for (std::uint32_t seed = 1; seed <= (count ? std::stoul(count) : kUsualSeeds); ++seed)
      seeds.push_back(seed);
  for (std::uint32_t seed : seeds) {
    // Half the sequences have a readme beside the program, half have none.
    QFile readme(folder.filePath("zovi1.txt"));
    if (seed % 2) {
      readme.open(QIODevice::WriteOnly);
      readme.write("ZOVI\r\n");
      readme.close();
    } else {
      // The folder serves all seeds, so the readme left by the odd seed before must go.
      readme.remove();
    }
    // The player is a temporary, so its window is gone at the end of this statement, before the
    // next seed opens one.
    RandomPlay(seed).run(400);
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << "replay with ZOVI_SEED=" << seed;
      break;
    }
  }
  platform::setMessageHandler({});
  // The usual sequences are known to meet the missing readme; one replayed
  // sequence, or a few, need not.
  if (seeds.size() >= kUsualSeeds) {
    EXPECT_GT(messages, 0) << "no sequence met the missing readme";
  }
}
