/*
 * Drives the two help windows through the main window's buttons with simulated clicks and keys.
 * Two helpers click such a button and return the window that the main window then holds, and the
 * tests check its look, focus, tab order and lifetime. Hiding and closing differ for Fsousa: OK
 * hides it with its typed text, while the close box destroys it, so a pointer fetched before a
 * close must not be used after it.
 */
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "machine/main_window.h"
#include "support/main_window_fixture.h"
#include "utf8.h"
#include "windows/categories_help_window.h"
#include "windows/controls_help_window.h"

using machine::riru;

namespace {

class HelpWindows : public MainWindowTest {
protected:
  // The cast is unchecked and passes null through, so a caller can test the result before using
  // it.
  windows::Fkaisetu *pressKaisetu() {
    QTest::mouseClick(mainButton("Cmkaisetu"), Qt::LeftButton);
    return static_cast<windows::Fkaisetu *>(mainWindow->secondaryWindows().kaisetu());
  }
  windows::Fsousa *pressSousa() {
    QTest::mouseClick(mainButton("Cmsousa"), Qt::LeftButton);
    return static_cast<windows::Fsousa *>(mainWindow->secondaryWindows().sousa());
  }
  QWidget *focus() { return QApplication::focusWidget(); }
};

TEST_F(HelpWindows, OpenBesideASpinningMainWindowAndSpaceOnOkHidesThem) {
  const struct {
    std::function<QWidget *()> press;
    const char *title;
    QSize size;
    const char *ok;
  } windows[] = {
      {[this] { return pressKaisetu(); }, "解説用語の説明", {454, 474}, "ＯＫ"},
      {[this] { return pressSousa(); }, "操作法の説明", {494, 502}, "OK"},
  };
  // The reels are set going first, so that the ticking checks below show that an opening help
  // window does not halt them.
  mainWindow->cmstart_Click();
  for (const auto &w : windows) {
    QWidget *window = w.press();
    ASSERT_NE(window, nullptr) << w.title;
    EXPECT_TRUE(window->isVisible()) << w.title;
    EXPECT_EQ(window->windowTitle(), u(w.title));
    EXPECT_EQ(window->size(), w.size) << w.title;
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << w.title << " is not resizable";
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool)) << w.title << " has no taskbar entry";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << w.title;
    for (int reel = 1; reel <= 3; ++reel)
      EXPECT_TRUE(mainWindow->timer(reel).isTicking()) << "the reels spin on beside " << w.title;

    // Keys are sent to the focus widget of the active window, so the window is activated before
    // the focus is read.
    activate(window);
    ASSERT_NE(focus(), nullptr);
    EXPECT_EQ(focus()->accessibleName(), u(w.ok)) << w.title;
    QTest::keyClick(focus(), Qt::Key_Space);
    EXPECT_FALSE(window->isVisible()) << w.title;
  }
  EXPECT_TRUE(mainButton("r1stop")->isEnabled());
}

TEST_F(HelpWindows, KaisetuTakesTheFocusOnlyOnItsOk) {
  windows::Fkaisetu *window = pressKaisetu();
  ASSERT_NE(window, nullptr);
  activate(window);
  QWidget *ok = window->controls().button("Command1");
  EXPECT_EQ(focus(), ok);
  QTest::keyClick(focus(), Qt::Key_Tab);
  EXPECT_EQ(focus(), ok) << "nothing else takes the focus";
  // Tab alone would miss widgets that take the focus by click or wheel; NoFocus rules those out as
  // well.
  for (QWidget *child : window->findChildren<QWidget *>()) {
    if (child != ok) {
      EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
  }
}

TEST_F(HelpWindows, SousaTabsThroughEveryButtonAndBoxInItsOrder) {
  windows::Fsousa *window = pressSousa();
  ASSERT_NE(window, nullptr);
  activate(window);
  const QStringList order = {"Command1",    "comauto1",    "r1ue",        "r1sita",
                             "Command2",    "Command3",    "Command5",    "Command6",
                             "Text1",       "Text2",       "Command4(0)", "Command4(1)",
                             "Command4(2)", "Command4(3)", "Command4(4)", "Command4(5)"};
  QStringList visited = {focus()->objectName()};
  // Sixteen presses from Command1 visit the other fifteen and come back, so the list ends with
  // Command1 a second time.
  for (int press = 0; press < order.size(); ++press) {
    QTest::keyClick(focus(), Qt::Key_Tab);
    visited << focus()->objectName();
  }
  EXPECT_EQ(visited, order + QStringList{"Command1"});
}

TEST_F(HelpWindows, SousaLookAlikesDoNothing) {
  windows::Fsousa *window = pressSousa();
  ASSERT_NE(window, nullptr);
  activate(window);
  // The verdict shown before the clicks is kept, because the test is that they leave it unchanged,
  // whatever it says.
  const QString verdict = mainWindow->controls().label("lbyakumei")->caption();
  for (QPushButton *button : window->findChildren<QPushButton *>()) {
    // Command1 is the working OK button and would hide the window.
    if (button->objectName() == "Command1")
      continue;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible()) << button->objectName().toStdString();
    EXPECT_TRUE(button->hasFocus()) << "a click takes the focus";
  }
  EXPECT_EQ(mainWindow->controls().label("lbyakumei")->caption(), verdict);
  EXPECT_EQ(mainWindow->controls().textBox("Text2")->text(), "Text2") << "nothing was judged";
  for (int timer = 1; timer <= 4; ++timer)
    EXPECT_FALSE(mainWindow->timer(timer).isTicking());
  EXPECT_EQ(window->controls().textBox("Text1")->text(), "100");
  EXPECT_EQ(window->controls().textBox("Text2")->text(), "1200");
}

TEST_F(HelpWindows, SousaStartShowsItsTooltipWhenTheMouseRests) {
  windows::Fsousa *window = pressSousa();
  ASSERT_NE(window, nullptr);
  QPushButton *start = window->controls().button("r1ue");
  const QPoint at = start->rect().center();
  // Sending the event directly saves waiting for the hover delay.
  QHelpEvent rest(QEvent::ToolTip, at, start->mapToGlobal(at));
  QApplication::sendEvent(start, &rest);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), u("左リールを１コマ上に移動します。"));
  // The tooltip belongs to the application, not to this window, and could otherwise still be
  // showing in a later test.
  QToolTip::hideText();
}

TEST_F(HelpWindows, TypedTextSurvivesOkAndIsGoneAfterTheCloseBox) {
  windows::Fsousa *window = pressSousa();
  ASSERT_NE(window, nullptr);
  QLineEdit *speed = window->controls().textBox("Text1");
  QTest::mouseClick(speed, Qt::LeftButton);
  // The click puts the cursor wherever it lands; moving it to the end without a selection makes
  // the keys append, so "100" becomes "10035".
  speed->end(false);
  QTest::keyClicks(speed, "35");
  EXPECT_EQ(speed->text(), "10035");

  QTest::mouseClick(window->controls().button("Command1"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(pressSousa(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(speed->text(), "10035");

  // A QPointer turns null when its object is deleted, whereas window and speed would be left
  // dangling.
  QPointer<windows::Fsousa> closed = window;
  window->close();
  // Deferred deletion waits for an event loop, and none runs here, so the pending deletes are
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull()) << "the close box unloads";
  window = pressSousa();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->controls().textBox("Text1")->text(), "100");
}

TEST_F(HelpWindows, EachButtonOpensOneWindowNotTwo) {
  windows::Fsousa *sousa = pressSousa();
  EXPECT_EQ(pressSousa(), sousa);
  windows::Fkaisetu *kaisetu = pressKaisetu();
  EXPECT_EQ(pressKaisetu(), kaisetu);
  int sousaWindows = 0, kaisetuWindows = 0;
  // Hidden windows are in this list too, so a leftover second window would be counted even if it
  // did not show.
  for (QWidget *top : QApplication::topLevelWidgets()) {
    sousaWindows += dynamic_cast<windows::Fsousa *>(top) != nullptr;
    kaisetuWindows += dynamic_cast<windows::Fkaisetu *>(top) != nullptr;
  }
  EXPECT_EQ(sousaWindows, 1);
  EXPECT_EQ(kaisetuWindows, 1);
}

} // namespace
