/*
 * Runs the whole program object from its notice window to its end. SetUp builds the program
 * without an event loop, so a test can look at the notice window at once or hand programEnds a
 * list of steps that run inside the loop. The main window does not exist until the notice's OK is
 * pressed, so a step that touches it has to come after that press. Windows are followed through
 * QPointers, which turn null when a window is deleted, and this is how the tests tell hidden from
 * unloaded.
 */
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/message_box.h"
#include "temporary_folder.h"
#include "windows/categories_help_window.h"
#include "windows/controls_help_window.h"
#include "windows/readme_window.h"

namespace {

// Qt promises no order for its top-level widgets, so the tests compare this list only with one
// window or none.
std::vector<QWidget *> visibleWindows() {
  std::vector<QWidget *> visible;
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->isVisible())
      visible.push_back(window);
  return visible;
}

QPoint screenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

// The program from its start, in a current folder of its own.
class StartUp : public testing::Test {
protected:
  // No test here writes a readme, so loading that window gives a message; the empty handler
  // swallows it, where a real message box would wait for an answer.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    platform::setMessageHandler([](const QString &, const QString &) {});
    program = std::make_unique<app::Program>();
  }
  // The program goes first, then the deletions it queued are delivered, so no window is left over
  // for the next test. The handler stays in until both are done.
  void TearDown() override {
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setMessageHandler({});
  }

  // Presses "Ｏ  Ｋ" of the notice window with the space bar.
  void pressNoticeOk() {
    QWidget *notice = program->notice();
    ASSERT_NE(notice, nullptr);
    QApplication::setActiveWindow(notice);
    ASSERT_TRUE(QTest::qWaitForWindowActive(notice));
    // The key goes to whatever has the focus, not to the button by name, so this also proves that
    // OK is focused when the window opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  }

  QPushButton *mainButton(const char *name) {
    return program->mainWindow()->controls().button(name);
  }

  // Opens the readme and both help windows from their buttons.
  std::array<QPointer<QWidget>, 3> openSecondaryWindows() {
    // The buttons are pressed in the order of the returned array: readme, categories help,
    // controls help. Index 2 is therefore the controls help.
    for (const char *name : {"Command9", "Cmkaisetu", "Cmsousa"})
      QTest::mouseClick(mainButton(name), Qt::LeftButton);
    windows::SecondaryWindows &secondary = program->mainWindow()->secondaryWindows();
    return {secondary.readme(), secondary.kaisetu(), secondary.sousa()};
  }

  // Runs the event loop with `steps` queued, one after another; true when the
  // program ended by itself before the watchdog.
  bool programEnds(std::vector<std::function<void()>> steps) {
    // Steps fire at 0, 100, 200 ms and so on, and none runs before exec() starts the loop. `ended`
    // turns false only when the watchdog has to quit the loop; a step that calls quit() itself
    // still counts as ended.
    bool ended = true;
    int delay = 0;
    for (auto &step : steps) {
      QTimer::singleShot(delay, step);
      delay += 100;
    }
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&ended] {
      ended = false;
      QCoreApplication::quit();
    });
    // The watchdog allows five seconds after the last step's slot: with three steps it fires at
    // 5300 ms. Being local, it cannot fire into a later loop.
    watchdog.start(delay + 5000);
    QCoreApplication::exec();
    return ended;
  }

  TemporaryCurrentFolder folder;
  std::unique_ptr<app::Program> program;
};

TEST_F(StartUp, OnlyTheNoticeWindowOpensFirstWithTheFocusOnOk) {
  windows::Form4 *notice = program->notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(visibleWindows(), std::vector<QWidget *>{notice});
  EXPECT_EQ(program->mainWindow(), nullptr) << "the main window is not loaded yet";
  EXPECT_TRUE(notice->windowFlags().testFlag(Qt::FramelessWindowHint)) << "no title bar";
  EXPECT_TRUE(notice->windowFlags().testFlag(Qt::Tool)) << "no taskbar entry";
  EXPECT_EQ(notice->size(), QSize(389, 231));
  // One pixel of difference is allowed because centres are rounded to whole pixels.
  EXPECT_LE((notice->frameGeometry().center() - screenCentre()).manhattanLength(), 1);

  QApplication::setActiveWindow(notice);
  ASSERT_TRUE(QTest::qWaitForWindowActive(notice));
  QPushButton *ok = notice->controls().button("Command1");
  EXPECT_EQ(QApplication::focusWidget(), ok);
  EXPECT_EQ(ok->accessibleName(), QString::fromUtf8("Ｏ  Ｋ"));
  for (QWidget *child : notice->findChildren<QWidget *>()) {
    if (child != ok) {
      EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
  }
}

TEST_F(StartUp, SpaceOnOkShowsTheMainWindowCentredAndTheNoticeWindowIsGone) {
  QPointer<windows::Form4> notice = program->notice();
  std::vector<QWidget *> visible;
  QRect frame;
  programEnds({
      [&] { pressNoticeOk(); },
      [&] {
        // Still running: the program did not end with the notice window.
        visible = visibleWindows();
        // Both values are taken while the loop still runs, so the checks below do not depend on
        // what quitting does to the windows.
        frame = program->mainWindow()->frameGeometry();
        QCoreApplication::quit();
      },
  });
  ASSERT_NE(program->mainWindow(), nullptr);
  EXPECT_EQ(visible, std::vector<QWidget *>{program->mainWindow()});
  EXPECT_TRUE(notice.isNull()) << "the notice window is unloaded";
  EXPECT_EQ(program->notice(), nullptr);
  EXPECT_LE((frame.center() - screenCentre()).manhattanLength(), 1);
  EXPECT_EQ(program->mainWindow()->controls().label("lbyakumei")->caption(),
            QString::fromUtf8("ＢＩＧじゃ～！！"));
}

// Hidden windows do not keep the program running: closing the main window ends it although three
// others are still loaded.
TEST_F(StartUp, MainWindowCloseBoxEndsTheProgramAndTheHiddenWindowsGoWithIt) {
  std::array<QPointer<QWidget>, 3> opened;
  EXPECT_TRUE(programEnds({
      [&] { pressNoticeOk(); },
      [&] {
        opened = openSecondaryWindows();
        for (QWidget *window : opened)
          window->hide(); // as their OK and "閉　じ　る" leave them
      },
      [&] { program->mainWindow()->close(); },
  }));
  // The readme window has outlived the event loop, so it is the reset of the program that deletes
  // it.
  ASSERT_FALSE(opened[0].isNull());
  program.reset();
  for (const QPointer<QWidget> &window : opened)
    EXPECT_TRUE(window.isNull());
}

TEST_F(StartUp, AnOpenHelpWindowOutlivesTheMainWindowUntilItCloses) {
  bool helpStillOpen = false;
  EXPECT_TRUE(programEnds({
      [&] { pressNoticeOk(); },
      [&] {
        QTest::mouseClick(mainButton("Cmkaisetu"), Qt::LeftButton);
        program->mainWindow()->close();
      },
      [&] {
        QWidget *help = program->mainWindow()->secondaryWindows().kaisetu();
        helpStillOpen = help && help->isVisible();
        if (help)
          help->close();
      },
  }));
  // programEnds alone would also be true if the program had ended with the main window, before the
  // third step ran. This flag is set only by that step, so it proves that the help window kept the
  // loop going.
  EXPECT_TRUE(helpStillOpen);
}

TEST_F(StartUp, ReturnAndTheKeypadsEnterPressTheFocusedButtonInEveryWindow) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto &k : keys) {
    SCOPED_TRACE(k.key == Qt::Key_Return ? "Return" : "keypad Enter");
    // The first round uses the program from SetUp; each round ends by destroying its program, so
    // the next one builds its own.
    if (!program)
      program = std::make_unique<app::Program>();
    auto press = [&](QWidget *button) {
      QApplication::setActiveWindow(button->window());
      button->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), button);
      QTest::keyClick(button, k.key, k.modifiers);
    };

    press(program->notice()->controls().button("Command1"));
    machine::riru *main = program->mainWindow();
    ASSERT_NE(main, nullptr) << "the notice's OK";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program->notice(), nullptr);

    // Every button of the main window, each in a state in which it is enabled;
    // the help and readme buttons open windows whose own buttons come next.
    windows::SecondaryWindows &secondary = main->secondaryWindows();
    // The rows share one program, so each press leaves the state in which the next button is
    // pressed, and the order of the rows is part of the test.
    const struct {
      const char *button;
      std::function<QPushButton *()> then; // the opened window's button, or nullptr
    } presses[] = {
        {"cmstart", {}},
        {"r1stop", {}},
        {"r2stop", {}},
        {"r3stop", {}},
        {"r1ue", {}},
        {"r1sita", {}},
        {"r2ue", {}},
        {"r2sita", {}},
        {"r3ue", {}},
        {"r3sita", {}},
        {"autostart", {}},
        {"autostop", {}},
        {"Command4", {}},
        {"Cmkaisetu",
         [&] {
           // The window is looked up when `then` is called, after the press, because it is not
           // loaded while this table is built.
           return static_cast<windows::Fkaisetu *>(secondary.kaisetu())
               ->controls()
               .button("Command1");
         }},
        {"Cmsousa",
         [&] {
           return static_cast<windows::Fsousa *>(secondary.sousa())->controls().button("Command1");
         }},
        {"Command9",
         [&] {
           return static_cast<windows::Form1 *>(secondary.readme())->controls().button("Command1");
         }},
    };
    for (const auto &p : presses) {
      QPushButton *button = mainButton(p.button);
      QSignalSpy clicked(button, &QAbstractButton::clicked);
      press(button);
      // Exactly one click rules out both a key that is ignored and one that is handled twice.
      EXPECT_EQ(clicked.count(), 1) << p.button;
      if (p.then) {
        QPushButton *ok = p.then();
        ASSERT_TRUE(ok->window()->isVisible()) << p.button;
        press(ok);
        EXPECT_FALSE(ok->window()->isVisible()) << p.button << "'s window hides on its button";
      }
    }
    EXPECT_EQ(main->model().timgoukei, 3) << "the three stop buttons were pressed";
    EXPECT_EQ(main->model().autostep(), 0);

    // This press needs a running event loop, since quitting has no effect before exec() has
    // started.
    EXPECT_TRUE(programEnds({[&] { press(mainButton("cmend")); }}));
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Unlike the close box, which leaves an open help window running, cmend takes the open windows
// down too. The program is not reset before the checks, so the three windows must already be
// deleted when the loop has ended.
TEST_F(StartUp, QuitEndsTheProgramWhateverWindowsAreOpen) {
  std::array<QPointer<QWidget>, 3> opened;
  EXPECT_TRUE(programEnds({
      [&] { pressNoticeOk(); },
      [&] {
        opened = openSecondaryWindows();
        opened[2]->hide(); // the controls help hidden, the others open
        QTest::mouseClick(mainButton("cmend"), Qt::LeftButton);
      },
  }));
  EXPECT_EQ(visibleWindows(), std::vector<QWidget *>{});
  for (const QPointer<QWidget> &window : opened)
    EXPECT_TRUE(window.isNull());
}

} // namespace
