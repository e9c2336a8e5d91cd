#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "judgement/classes.h"
#include "machine/main_window.h"
#include "platform/units.h"
#include "resources/pictures.h"
#include "support/main_window_fixture.h"
#include "support/table_verdict.h"

using machine::riru;

namespace {

enum class State { Idle, HandSpin, AutoPlay };

// The play controls and whether each is enabled in a state; the stop buttons
// of a hand spin are on until pressed.
const std::map<std::string, std::array<bool, 3>> kEnabled = {
    {"cmstart", {true, false, false}}, {"autostart", {true, false, false}},
    {"cmend", {true, false, false}},   {"r1ue", {true, false, false}},
    {"r1sita", {true, false, false}},  {"r2ue", {true, false, false}},
    {"r2sita", {true, false, false}},  {"r3ue", {true, false, false}},
    {"r3sita", {true, false, false}},  {"autostop", {false, false, true}},
    {"Cmkaisetu", {true, true, true}}, {"Cmsousa", {true, true, true}},
    {"Command9", {true, true, true}},
};

class MainWindow : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    activate(mainWindow.get());
  }

  void open() {
    openMainWindow();
    activate(mainWindow.get());
  }

  QPushButton *button(const char *name) { return mainWindow->controls().button(name); }
  QString verdict() { return mainWindow->controls().label("lbyakumei")->caption(); }
  bool winShown() { return mainWindow->controls().widget("Image4")->isVisible(); }
  QString pattern() { return mainWindow->controls().textBox("Text2")->text(); }
  QWidget *focus() { return QApplication::focusWidget(); }

  void expectState(State state, const char *when) {
    for (const auto &[name, enabled] : kEnabled)
      EXPECT_EQ(button(name.c_str())->isEnabled(), enabled[int(state)]) << name << " " << when;
    for (int reel = 1; reel <= 3; ++reel) {
      if (state != State::HandSpin) {
        EXPECT_FALSE(button(("r" + std::to_string(reel) + "stop").c_str())->isEnabled()) << when;
      }
      if (state == State::Idle) {
        EXPECT_FALSE(mainWindow->timer(reel).isTicking()) << "Timer" << reel << " " << when;
      }
    }
    EXPECT_EQ(mainWindow->timer(4).isTicking(), state == State::AutoPlay) << when;
  }

  // The stop pattern that the reel pictures show, as the judging writes it.
  QString expectedPattern() {
    QStringList stops;
    for (int reel = 1; reel <= 3; ++reel)
      stops << QString::number(machine::stopOfFrame(mainWindow->model().reel(reel).koma));
    return stops.join('-');
  }

  void expectTableVerdict() {
    QStringList stops = pattern().split('-');
    ASSERT_EQ(stops.size(), 3);
    auto [text, flag] = tableVerdict(stops[0].toInt(), stops[1].toInt(), stops[2].toInt());
    EXPECT_EQ(verdict(), text);
    EXPECT_EQ(QString::fromStdString(mainWindow->model().tamaya), flag);
    EXPECT_EQ(winShown(), flag == "WIN");
  }
};

TEST_F(MainWindow, OpensIdleAtStopOneWithTheDesignCaption) {
  expectState(State::Idle, "at load");
  EXPECT_EQ(verdict(), "ＢＩＧじゃ～！！");
  EXPECT_FALSE(winShown());
  EXPECT_EQ(focus(), button("cmstart"));
  EXPECT_EQ(pattern(), "Text2");
  for (int reel = 1; reel <= 3; ++reel)
    EXPECT_EQ(mainWindow->controls().picture("Image" + std::to_string(reel))->topTwips(), -20280);
  EXPECT_EQ(mainWindow->size(), QSize(677, 425));
  for (const char *hidden : {"Text2", "lbtamaya", "Command1", "Command2"})
    EXPECT_FALSE(mainWindow->controls().widget(hidden)->isVisible()) << hidden;

  mainWindow->yaku(); // right after load: 1-1-1, the BIG line-up
  EXPECT_EQ(pattern(), "1-1-1");
  EXPECT_EQ(QString::fromStdString(mainWindow->model().yakumei), "ＢＩＧ！捕獲成功");
  EXPECT_EQ(QString::fromStdString(mainWindow->model().tamaya), "WIN");
}

TEST_F(MainWindow, HandSpinStopsInAnyOrderAndJudgesOnTheThirdStop) {
  mainWindow->controls().label("lbyakumei")->setCaption("old");
  mainWindow->controls().widget("Image4")->show();
  QTest::mouseClick(button("cmstart"), Qt::LeftButton);
  expectState(State::HandSpin, "after start");
  EXPECT_EQ(verdict(), "");
  EXPECT_FALSE(winShown());
  EXPECT_EQ(focus(), button("r1stop"));
  for (int reel = 1; reel <= 3; ++reel) {
    EXPECT_TRUE(mainWindow->timer(reel).isTicking());
    EXPECT_EQ(mainWindow->timer(reel).interval(), 100);
  }

  for (int tick = 0; tick < 5; ++tick)
    mainWindow->Timer1_Timer();
  for (int tick = 0; tick < 9; ++tick)
    mainWindow->Timer3_Timer();

  std::vector<int> counts;
  for (const char *stop : {"r3stop", "r1stop", "r2stop"}) {
    EXPECT_EQ(pattern(), "Text2") << "judged before the third stop";
    QTest::mouseClick(button(stop), Qt::LeftButton);
    EXPECT_FALSE(button(stop)->isEnabled());
    counts.push_back(mainWindow->model().timgoukei);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  expectState(State::Idle, "after the third stop");
  EXPECT_EQ(pattern(), "17-1-13");
  EXPECT_EQ(pattern(), expectedPattern());
  expectTableVerdict();
  EXPECT_EQ(focus(), button("cmstart"));

  // timgoukei keeps 3 through the next start, until a stop button recomputes it
  mainWindow->cmstart_Click();
  EXPECT_EQ(mainWindow->model().timgoukei, 3);
  mainWindow->r2stop_Click();
  EXPECT_EQ(mainWindow->model().timgoukei, 1);
}

TEST_F(MainWindow, StopRightAfterStartLeavesTheReelWhereItStood) {
  mainWindow->r1ue_Click(); // reel 1 at stop 2
  mainWindow->cmstart_Click();
  mainWindow->r1stop_Click();
  mainWindow->Timer2_Timer();
  mainWindow->r2stop_Click();
  mainWindow->r3stop_Click();
  EXPECT_EQ(pattern(), "2-21-1");
  expectTableVerdict();
}

TEST_F(MainWindow, SpaceBarPlaysAWholeHandSpinAndTabReachesOnlyTheEnabledStops) {
  QTest::keyClick(focus(), Qt::Key_Tab);
  EXPECT_EQ(focus(), button("cmstart")) << "the only enabled tab stop when idle";

  QTest::keyClick(focus(), Qt::Key_Space);
  EXPECT_EQ(focus(), button("r1stop"));
  std::vector<QWidget *> visited;
  for (int press = 0; press < 4; ++press) {
    QTest::keyClick(focus(), Qt::Key_Tab);
    visited.push_back(focus());
  }
  EXPECT_EQ(visited, (std::vector<QWidget *>{button("r2stop"), button("r3stop"), button("r1stop"),
                                             button("r2stop")}));
  QTest::keyClick(focus(), Qt::Key_Backtab);
  EXPECT_EQ(focus(), button("r1stop"));

  QTest::keyClick(focus(), Qt::Key_Space);
  EXPECT_EQ(focus(), button("r2stop"));
  QTest::keyClick(focus(), Qt::Key_Space);
  EXPECT_EQ(focus(), button("r3stop"));
  QTest::keyClick(focus(), Qt::Key_Space);
  EXPECT_EQ(focus(), button("cmstart"));
  expectState(State::Idle, "after three spaces");
  expectTableVerdict();

  QTest::keyClick(focus(), Qt::Key_Space);
  expectState(State::HandSpin, "space again");
}

TEST_F(MainWindow, MouseStopsInReverseOrderLeaveTheFocusOnStart) {
  mainWindow->cmstart_Click();
  for (const char *stop : {"r3stop", "r2stop", "r1stop"})
    QTest::mouseClick(button(stop), Qt::LeftButton);
  EXPECT_EQ(focus(), button("cmstart"));
}

TEST_F(MainWindow, StepButtonsMoveOneStopAndJudgeAtOnce) {
  struct Step {
    const char *button;
    const char *pattern;
  };
  // 1-1-1 is a win; each step hides the win picture before it judges again.
  for (Step step : {Step{"r2sita", "1-21-1"}, Step{"r2ue", "1-1-1"}, Step{"r3ue", "1-1-2"},
                    Step{"r1ue", "2-1-2"}, Step{"r1sita", "1-1-2"}, Step{"r3sita", "1-1-1"},
                    Step{"r3sita", "1-1-21"}, Step{"r3ue", "1-1-1"}}) {
    QTest::mouseClick(button(step.button), Qt::LeftButton);
    EXPECT_EQ(pattern(), step.pattern) << step.button;
    expectTableVerdict();
    expectState(State::Idle, step.button);
  }
  EXPECT_EQ(verdict(), "ＢＩＧ！捕獲成功");

  mainWindow->r1ue_Click(); // 2-1-1: "チェリー", no win
  EXPECT_EQ(verdict(), "チェリー");
  EXPECT_FALSE(winShown());
}

TEST_F(MainWindow, JudgingReadsTheReelPicturesNotTheFrameIndices) {
  mainWindow->controls().picture("Image1")->setTopTwips(machine::stripOffset(5)); // stop 17
  mainWindow->controls().picture("Image3")->setTopTwips(174);                     // stop 1
  mainWindow->yaku();
  EXPECT_EQ(pattern(), "17-1-1");
  EXPECT_EQ(mainWindow->model().r2jyoudan, 1);
  EXPECT_EQ(mainWindow->model().r3jyoudan, 1);
  EXPECT_EQ(QString::fromStdString(mainWindow->model().yakumei), tableVerdict(17, 1, 1).first);
}

TEST_F(MainWindow, OneJudgementInstancePerReelOneStop) {
  mainWindow->yaku();
  mainWindow->yaku();
  EXPECT_EQ(mainWindow->model().judgementInstances(), 1);
  mainWindow->r1ue_Click();
  EXPECT_EQ(mainWindow->model().judgementInstances(), 2);
  mainWindow->r1sita_Click();
  EXPECT_EQ(mainWindow->model().judgementInstances(), 2);
}

TEST_F(MainWindow, IntervalBoxesAreReadAtEveryStart) {
  struct Case {
    const char *speed, *shownSpeed;
    int timint;
    const char *automatic, *shownAutomatic;
    int automaticInterval;
  };
  for (Case c :
       {Case{"", "100", 100, "", "900", 900}, Case{"0", "100", 100, "0", "950", 950},
        Case{"250", "250", 250, "1050", "1050", 1050}, Case{"abc", "100", 100, "-3", "900", 900},
        Case{"40000", "100", 100, "00", "900", 900},
        Case{"+250", "+250", 250, "500.0", "500.0", 500},
        Case{"250.0", "250.0", 250, "+500", "+500", 500}}) {
    mainWindow->controls().textBox("Text1")->setText(c.speed);
    mainWindow->controls().textBox("Text3")->setText(c.automatic);
    mainWindow->autostart_Click();
    EXPECT_EQ(mainWindow->model().timint, c.timint) << c.speed;
    EXPECT_EQ(mainWindow->controls().textBox("Text1")->text(), c.shownSpeed);
    EXPECT_EQ(mainWindow->controls().textBox("Text3")->text(), c.shownAutomatic);
    EXPECT_EQ(mainWindow->timer(4).interval(), c.automaticInterval);
    for (int reel = 1; reel <= 3; ++reel)
      EXPECT_EQ(mainWindow->timer(reel).interval(), c.timint);
    mainWindow->autostop_Click();

    mainWindow->controls().textBox("Text1")->setText(c.speed);
    mainWindow->cmstart_Click();
    EXPECT_EQ(mainWindow->model().timint, c.timint);
    EXPECT_EQ(mainWindow->controls().textBox("Text1")->text(), c.shownSpeed);
    for (const char *stop : {"r1stop", "r2stop", "r3stop"})
      mainWindow->controls().button(stop)->click();
  }
}

TEST_F(MainWindow, IntervalBoxesHoldTextsOfAnyLength) {
  // Leading zeros make texts past the toolkit's usual 32,767 characters whose
  // values are usable; the automatic box's last digits are typed.
  const QString speed = QString(39997, '0') + "250";
  QLineEdit *automatic = mainWindow->controls().textBox("Text3");
  automatic->setText(QString(32767, '0'));
  QTest::keyClicks(automatic, "1000");
  mainWindow->controls().textBox("Text1")->setText(speed);
  mainWindow->autostart_Click();
  EXPECT_EQ(mainWindow->model().timint, 250);
  EXPECT_EQ(mainWindow->timer(4).interval(), 1000);
  EXPECT_EQ(mainWindow->controls().textBox("Text1")->text(), speed);
  EXPECT_EQ(automatic->text(), QString(32767, '0') + "1000");
}

TEST_F(MainWindow, AutomaticLoopRunsASixTickCycle) {
  QTest::mouseClick(button("autostart"), Qt::LeftButton);
  expectState(State::AutoPlay, "after autostart");
  EXPECT_EQ(focus(), button("autostop"));
  EXPECT_EQ(verdict(), "ＢＩＧじゃ～！！") << "autostart leaves the verdict";

  auto ticking = [&] {
    std::string on;
    for (int reel = 1; reel <= 3; ++reel)
      on += mainWindow->timer(reel).isTicking() ? '1' : '0';
    return on;
  };
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_EQ(ticking(), "111");
    mainWindow->Timer1_Timer();
    mainWindow->Timer4_Timer(); // 1
    EXPECT_EQ(ticking(), "011");
    mainWindow->Timer2_Timer();
    mainWindow->Timer3_Timer();
    mainWindow->Timer4_Timer(); // 2
    EXPECT_EQ(ticking(), "001");
    mainWindow->Timer3_Timer();
    mainWindow->Timer4_Timer(); // 3
    EXPECT_EQ(ticking(), "000");
    EXPECT_EQ(pattern(), expectedPattern());
    expectTableVerdict();
    mainWindow->Timer4_Timer(); // 4: the same pattern judged again
    expectTableVerdict();
    mainWindow->Timer4_Timer(); // 5
    EXPECT_EQ(ticking(), "111");
    EXPECT_EQ(verdict(), "");
    EXPECT_FALSE(winShown());
    mainWindow->Timer4_Timer(); // 6
    EXPECT_EQ(mainWindow->model().autostep(), 0);
    expectState(State::AutoPlay, "in the loop");
  }

  QTest::mouseClick(button("autostop"), Qt::LeftButton);
  expectState(State::Idle, "after autostop");
  EXPECT_EQ(focus(), button("autostart"));
}

TEST_F(MainWindow, AutomaticStopInMidCycleContinuesWithTheNextTick) {
  mainWindow->autostart_Click();
  mainWindow->Timer4_Timer(); // 1: reel 1 stops
  mainWindow->autostop_Click();
  EXPECT_EQ(mainWindow->model().autostep(), 1);
  expectState(State::Idle, "stopped after tick 1");

  mainWindow->autostart_Click();
  mainWindow->Timer4_Timer(); // 2: reel 2 stops, reel 1 spins on
  EXPECT_FALSE(mainWindow->timer(2).isTicking());
  EXPECT_TRUE(mainWindow->timer(1).isTicking());
  mainWindow->Timer1_Timer();
  mainWindow->Timer4_Timer(); // 3: judged while reel 1 still spins
  EXPECT_TRUE(mainWindow->timer(1).isTicking());
  EXPECT_EQ(pattern(), expectedPattern());
  expectTableVerdict();
  mainWindow->autostop_Click();
  expectState(State::Idle, "stopped after tick 3");
  expectTableVerdict();
}

TEST_F(MainWindow, WinPictureOfAHandSpinStaysUntilTheRestartTick) {
  mainWindow->r1ue_Click();
  mainWindow->r1sita_Click(); // back at 1-1-1, a win
  ASSERT_TRUE(winShown());
  mainWindow->autostart_Click();
  mainWindow->Timer4_Timer();
  mainWindow->Timer4_Timer();
  EXPECT_TRUE(winShown());
  mainWindow->Timer2_Timer(); // 1-21-2 is "チェリー", no win
  for (int tick = 0; tick < 20; ++tick)
    mainWindow->Timer3_Timer();
  mainWindow->Timer4_Timer(); // 3
  EXPECT_EQ(pattern(), "1-21-2");
  EXPECT_EQ(QString::fromStdString(mainWindow->model().tamaya), "");
  EXPECT_TRUE(winShown()) << "the display step never hides the win picture";
  mainWindow->Timer4_Timer();
  mainWindow->Timer4_Timer(); // 5
  EXPECT_FALSE(winShown());
}

TEST_F(MainWindow, StripPicturesComeFromTheCurrentFolderOrTheBuiltInCopies) {
  mainWindow.reset();
  QImage other(50, 80, QImage::Format_RGB888);
  other.fill(Qt::red);
  ASSERT_TRUE(other.save(folder.filePath("r1.bmp"), "BMP"));
  QFile broken(folder.filePath("r2.bmp"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("BM not a picture");
  broken.close();
  QDir(folder.path()).mkdir("r3.bmp");
  open();
  EXPECT_EQ(mainWindow->controls().picture("Image1")->size(), QSize(50, 80)) << "shown unscaled";
  const QSize designSize = QPixmap(pictures::kStrip2).size();
  EXPECT_EQ(mainWindow->controls().picture("Image2")->size(), designSize);
  EXPECT_EQ(mainWindow->controls().picture("Image3")->size(), designSize);
  mainWindow->r2sita_Click();
  EXPECT_EQ(pattern(), "1-21-1");
}

TEST_F(MainWindow, ClosingTheWindowSwitchesItsFourTimersOff) {
  // A help or readme window left open keeps the program running after the close box.
  for (auto start : {&riru::cmstart_Click, &riru::autostart_Click}) {
    (mainWindow.get()->*start)();
    mainWindow->secondaryWindows().showKaisetu();
    ASSERT_TRUE(mainWindow->timer(1).isTicking());
    mainWindow->close();
    for (int number = 1; number <= 4; ++number) {
      EXPECT_FALSE(mainWindow->timer(number).isTicking()) << "Timer" << number;
      EXPECT_FALSE(mainWindow->timer(number).isEnabled()) << "Timer" << number;
    }
    EXPECT_TRUE(mainWindow->secondaryWindows().kaisetu()->isVisible());
    mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
  }
}

TEST_F(MainWindow, GraphicalButtonsShowAFlatFaceOfTheirColourInARaisedEdge) {
  const struct {
    const char *name;
    QColor face;
  } buttons[] = {{"cmstart", QColor(255, 128, 255)},
                 {"r1stop", QColor(255, 128, 128)},
                 {"r2stop", QColor(255, 128, 128)},
                 {"r3stop", QColor(255, 128, 128)}};
  const QColor light = Qt::white, shadow = Qt::black;
  for (const auto &b : buttons) {
    for (bool enabled : {true, false}) {
      for (bool pressed : {false, true}) {
        QPushButton *graphical = button(b.name);
        graphical->setEnabled(enabled);
        graphical->setDown(pressed);
        const QImage image = graphical->grab().toImage();
        graphical->setDown(false);
        const std::string what = std::string(b.name) + (enabled ? " enabled" : " disabled") +
                                 (pressed ? " pressed" : "");

        // The face inside the two-pixel edge: its rim all face colour, and most
        // of it, all but the caption.
        const QRect face = image.rect().adjusted(2, 2, -3, -3);
        int faceColoured = 0;
        for (int y = face.top(); y <= face.bottom(); ++y) {
          for (int x = face.left(); x <= face.right(); ++x) {
            const bool onRim =
                y == face.top() || y == face.bottom() || x == face.left() || x == face.right();
            const bool coloured = image.pixelColor(x, y) == b.face;
            faceColoured += coloured;
            if (onRim && !coloured) {
              ADD_FAILURE() << what << ": rim pixel " << x << "," << y << " is "
                            << image.pixelColor(x, y).name().toStdString();
              y = face.bottom() + 1; // one report a case
              break;
            }
          }
        }
        EXPECT_GT(faceColoured, face.width() * face.height() * 2 / 3) << what;
        EXPECT_EQ(image.pixelColor(0, 0), pressed ? shadow : light) << what;
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), pressed ? light : shadow)
            << what;
      }
    }
  }
}

TEST_F(MainWindow, TopBarTakesTheFocusAndDoesNothingElse) {
  ASSERT_EQ(focus(), button("cmstart"));
  QTest::mouseClick(button("Command4"), Qt::LeftButton);
  EXPECT_EQ(focus(), button("Command4"));
  expectState(State::Idle, "after the bar");
  EXPECT_EQ(verdict(), "ＢＩＧじゃ～！！");
  for (int reel = 1; reel <= 3; ++reel)
    EXPECT_EQ(machine::stopOfFrame(mainWindow->model().reel(reel).koma), 1) << "reel " << reel;
}

} // namespace

namespace {

TEST_F(MainWindow, BarsAndLinesLieAboveTheReelsAndBoxesTakePlainKeys) {
  // Points in twips where a bar or a line covers a reel picture.
  struct Cover {
    int x, y;
    const char *expected;
  };
  for (Cover c :
       {Cover{1560 + 5, 2000, "Command5"}, Cover{3000 + 100, 2000, "Command6"},
        Cover{2000, 1200, "Line2"}, Cover{2000, 4080, "Line1"}, Cover{2000, 300, "Command4"},
        Cover{2000, 4700, "Command3"}, Cover{2000, 2000, "Image1"}}) {
    QWidget *top = mainWindow->childAt(platform::pixels(c.x), platform::pixels(c.y));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->objectName(), c.expected) << c.x << "," << c.y;
  }
  for (const char *box : {"Text1", "Text3"})
    EXPECT_FALSE(mainWindow->controls().widget(box)->testAttribute(Qt::WA_InputMethodEnabled));
}

} // namespace
