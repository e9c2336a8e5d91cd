/*
 * Drives the readme window as a player would, through the Command9 button of the main window, and
 * checks its text box, its notice label and the messages recorded on the way. A test puts
 * zovi1.txt into the temporary folder before the press, because the file is read when the window
 * loads. Command1 only hides the window, so the next press shows the same one; the close box
 * unloads it, so the next press reads the file again. The last two tests use files large enough to
 * go in step by step or to be cut.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <unistd.h>

#include "machine/main_window.h"
#include "platform/box_text.h"
#include "platform/label.h"
#include "platform/message_box.h"
#include "support/main_window_fixture.h"
#include "utf8.h"
#include "windows/readme_window.h"

using machine::riru;
using windows::Form1;

namespace {

// The main window, in a current folder of its own, with the message box
// replaced by a record of what it would have said.
class ReadmeWindow : public MainWindowTest {
protected:
  void SetUp() override {
    platform::setMessageHandler([this](const QString &text, const QString &caption) {
      messages << caption + ": " + text;
      readmeShownAtMessage = readme() && readme()->isVisible();
    });
    MainWindowTest::SetUp();
  }
  // The handler captures `this`, so it is taken out before the fixture is destroyed; a later
  // message would otherwise write into a dead object.
  void TearDown() override {
    MainWindowTest::TearDown();
    platform::setMessageHandler({});
  }

  // WriteOnly truncates, so a second call replaces the first text. The file is flushed and closed
  // when `file` leaves scope.
  void writeReadme(const QByteArray &bytes) {
    QFile file(folder.filePath("zovi1.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // The cast is unchecked and relies on this slot holding a Form1. A null pointer stays null,
  // which is how a test sees that nothing is loaded.
  Form1 *readme() { return static_cast<Form1 *>(mainWindow->secondaryWindows().readme()); }
  Form1 *pressReadme() {
    QTest::mouseClick(mainWindow->controls().button("Command9"), Qt::LeftButton);
    return readme();
  }
  QPlainTextEdit *box(Form1 *window) { return window->controls().multiLineTextBox("Text1"); }
  QString text(Form1 *window) { return platform::boxText(box(window)); }
  void pressClose(Form1 *window) {
    QTest::mouseClick(window->controls().button("Command1"), Qt::LeftButton);
  }
  // The close box: closes and unloads.
  void closeBox(Form1 *window) {
    window->close();
    // Deletion is only queued by close(), and no event loop runs here to carry it out, so it is
    // delivered by hand. The caller's pointer dangles from then on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QStringList messages;
  bool readmeShownAtMessage = false;
};

const QString kMissing = u("ZOVI: ZOVI.TXTがありません。");

// In the last row 0xFF and the lone lead byte 0x82 each turn into one replacement character, and
// the unfinished last line still gets its CR LF.
TEST_F(ReadmeWindow, ShowsEveryLineOfTheFileEachFollowedByCrLf) {
  const QString bad(QChar::ReplacementCharacter);
  const struct {
    const char *what;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"three lines", "one\r\ntwo\r\nthree\r\n", "one\r\ntwo\r\nthree\r\n"},
      {"no line end at the end", "one\r\ntwo\r\nthree", "one\r\ntwo\r\nthree\r\n"},
      {"empty file", "", ""},
      {"lone CR and lone LF", "one\rtwo\nthree", "one\r\ntwo\r\nthree\r\n"},
      {"blank lines stay", "one\r\n\r\n\r\ntwo", "one\r\n\r\n\r\ntwo\r\n"},
      {"Shift-JIS", "\x83\x8A\x81\x5B\x83\x60\x96\xDA \x82\xa0\r\n\x81\x79\xBF\xDE\xD9\xB6\x81\x7A",
       u("リーチ目 あ\r\n【ｿﾞﾙｶ】\r\n")},
      {"bytes that are no Shift-JIS", "ok\xFF\r\n\x82", "ok" + bad + "\r\n" + bad + "\r\n"},
  };
  for (const auto &c : cases) {
    writeReadme(c.bytes);
    Form1 *window = pressReadme();
    ASSERT_NE(window, nullptr) << c.what;
    EXPECT_TRUE(window->isVisible()) << c.what;
    EXPECT_EQ(text(window), c.text) << c.what;
    EXPECT_FALSE(window->controls().label("Label1")->isVisibleTo(window)) << c.what;
    // Without unloading, the next round's press would show this round's text again and never read
    // the new file.
    closeBox(window);
    // Reading writes nothing: the file stays as it was and nothing joins it.
    QFile readme(folder.filePath("zovi1.txt"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_EQ(readme.readAll(), c.bytes) << c.what;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"zovi1.txt"});
  }
  EXPECT_EQ(messages, QStringList()) << "a file that is there gives no message";
}

// The count of messages tells loads apart: one after the first press, still one after hiding and
// showing, two after the close box and another press.
TEST_F(ReadmeWindow, MissingFileGivesTheMessageAtEveryLoadOnly) {
  Form1 *window = pressReadme();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(messages, QStringList{kMissing});
  EXPECT_FALSE(readmeShownAtMessage) << "the window opens after the message";
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window), "");
  EXPECT_TRUE(mainWindow->isVisible());

  pressClose(window);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(pressReadme(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(messages.size(), 1) << "showing the hidden window loads nothing";

  closeBox(window);
  window = pressReadme();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(messages, (QStringList{kMissing, kMissing})) << "a fresh load reads again";
  EXPECT_TRUE(window->isVisible());
}

// A folder, a link loop and a file without read permission all occupy the name, so none of them
// counts as missing, and `messages` must still be empty after all three.
TEST_F(ReadmeWindow, FileThatCannotBeReadLeavesTheBoxEmptyWithoutAMessage) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("zovi1.txt"));
  Form1 *window = pressReadme();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window), "");
  closeBox(window);

  // A link that leads round to itself: the file is there, but unreadable.
  ASSERT_TRUE(QDir(folder.path()).rmdir("zovi1.txt"));
  // The target is a relative name, resolved from the link's own folder, so the link points at
  // itself.
  ASSERT_TRUE(QFile::link("zovi1.txt", folder.filePath("zovi1.txt")));
  window = pressReadme();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(text(window), "");
  closeBox(window);
  ASSERT_TRUE(QFile::remove(folder.filePath("zovi1.txt")));

  if (geteuid() != 0) { // root reads whatever the mode says
    writeReadme("secret\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("zovi1.txt"), {}));
    window = pressReadme();
    EXPECT_EQ(text(window), "");
  }
  EXPECT_EQ(messages, QStringList());
}

TEST_F(ReadmeWindow, HidingKeepsTextEditsAndScrollingAndTheCloseBoxLosesThem) {
  QByteArray lines;
  // Two hundred lines leave the scroll bar room for the 120 set below, which counts lines and not
  // pixels in a QPlainTextEdit.
  for (int i = 1; i <= 200; ++i)
    lines += "line " + QByteArray::number(i) + "\r\n";
  writeReadme(lines);
  Form1 *window = pressReadme();
  ASSERT_NE(window, nullptr);
  activate(window);
  EXPECT_EQ(QApplication::focusWidget(), window->controls().button("Command1"));

  QTest::mouseClick(box(window)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::keyClicks(box(window), "typed ");
  box(window)->verticalScrollBar()->setValue(120);
  const QString edited = text(window);
  // If the keys had not reached the box, the comparison after hiding would hold without proving
  // that edits survive.
  ASSERT_TRUE(edited.contains("typed "));

  writeReadme("changed\r\n"); // not read again while the window stays loaded
  pressClose(window);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(pressReadme(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window), edited);
  EXPECT_EQ(box(window)->verticalScrollBar()->value(), 120);

  // Pressed again before the closed window is deleted: a fresh load all the same.
  QPointer<Form1> closed = window;
  window->close();
  window = pressReadme();
  ASSERT_NE(window, nullptr);
  // The old window is still alive here, since its deletion is only queued, so different addresses
  // do mean different windows. After the deletion the address could be used again.
  EXPECT_NE(window, closed.data());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  // Deleting the old window late must not clear the slot that the new one has taken.
  ASSERT_EQ(readme(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(text(window), "changed\r\n");
}

// Tab and Shift+Tab both land on Command1, because the box itself is no tab stop and takes the
// focus by click only. `leaves` says whether the focus moves there.
TEST_F(ReadmeWindow, TabLeavesTheTextBoxAndCtrlTabTypesATab) {
  writeReadme("text\r\n");
  Form1 *window = pressReadme();
  ASSERT_NE(window, nullptr);
  activate(window);
  QWidget *close = window->controls().button("Command1");
  const struct {
    const char *what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool leaves;
    const char *text;
  } cases[] = {
      {"Tab", Qt::Key_Tab, Qt::NoModifier, true, "text\r\n"},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, true, "text\r\n"},
      {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, false, "\ttext\r\n"},
  };
  for (const auto &c : cases) {
    // Each round starts from the same text with the cursor at its start, so a tab that is typed
    // stands before the first letter.
    platform::setBoxText(box(window), "text\r\n");
    QTest::mouseClick(box(window)->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    box(window)->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(box(window)->hasFocus()) << c.what;
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), c.leaves ? close : box(window)) << c.what;
    EXPECT_EQ(text(window), c.text) << c.what;
  }
}

TEST_F(ReadmeWindow, OneWindowThatKeepsItsControlsInPlaceWhenResized) {
  writeReadme("text\r\n");
  Form1 *window = pressReadme();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(pressReadme(), window);
  int readmeWindows = 0;
  for (QWidget *top : QApplication::topLevelWidgets())
    readmeWindows += dynamic_cast<Form1 *>(top) != nullptr;
  EXPECT_EQ(readmeWindows, 1);

  EXPECT_EQ(window->windowTitle(), "Form1");
  EXPECT_EQ(window->size(), QSize(517, 354));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::Tool)) << "it has a taskbar entry";
  EXPECT_EQ(box(window)->focusPolicy(), Qt::ClickFocus) << "no tab stop";
  EXPECT_EQ(box(window)->lineWrapMode(), QPlainTextEdit::NoWrap);

  window->resize(900, 700);
  EXPECT_EQ(box(window)->geometry(), QRect(0, 0, 513, 297));
  EXPECT_EQ(window->controls().button("Command1")->geometry(), QRect(168, 304, 97, 41));
}

TEST_F(ReadmeWindow, TheShippedReadmeReadsCleanly) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZOVI_SHIPPED_README), folder.filePath("zovi1.txt")));
  Form1 *window = pressReadme();
  ASSERT_NE(window, nullptr);
  const QString shipped = text(window);
  EXPECT_FALSE(shipped.contains(QChar::ReplacementCharacter));
  for (const char *phrase : {"リーチ目", "３枚がけ", "約３５ミリ秒", "Auto_start", "Auto_stop",
                             "終了", "止まりません", "子役の取りこぼし", "ＢＩＧ！捕獲成功"})
    EXPECT_TRUE(shipped.contains(u(phrase))) << phrase;
  EXPECT_EQ(messages, QStringList());
}

} // namespace

namespace {

// A line is 92 bytes and decodes to 52 characters: ten times four double-byte characters and a
// blank, then CR LF. The long line comes after 50,000 of them, so it starts at character
// 2,600,000.
TEST_F(ReadmeWindow, ALongReadmeGoesInStepByStepWhileTheMainWindowPlays) {
  // Nearly four megabytes, with a line as long as a line may show.
  const QByteArray line = QByteArray("\x83\x8A\x81\x5B\x83\x60\x96\xDA ").repeated(10) + "\r\n";
  const QByteArray longLine(500, 'x');
  writeReadme(line.repeated(50000) + longLine + "\r\n" + line.repeated(20000));
  Form1 *window = pressReadme();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->loading()) << "the whole text went in before the window showed";

  // The main window plays on while the text goes in.
  mainWindow->r2sita_Click();
  // The middle reel has gone one stop down from 1, which wraps to 21.
  EXPECT_EQ(mainWindow->controls().textBox("Text2")->text(), "1-21-1");
  // The limit on turns makes a load that never ends fail at the next assertion instead of hanging
  // the test run.
  for (int turn = 0; turn < 100000 && window->loading(); ++turn)
    QCoreApplication::processEvents();
  ASSERT_FALSE(window->loading());
  const QString shown = text(window);
  ASSERT_EQ(shown.size(), 70000 * (10 * 5 + 2) + 502);
  EXPECT_TRUE(shown.startsWith(u("リーチ目 リーチ目 ")));
  EXPECT_TRUE(shown.endsWith(u("リーチ目 \r\n")));
  EXPECT_EQ(shown.mid(50000 * 52, 502), QString(longLine) + "\r\n");
  EXPECT_FALSE(window->controls().label("Label1")->isVisibleTo(window)) << "all of it shows";
  EXPECT_TRUE(box(window)->isUndoRedoEnabled()) << "edits can be undone again";
  EXPECT_FALSE(box(window)->centerOnScroll()) << "the view stops at the end of the text again";
}

// Of the 100,000 characters 500 show, and the last line still follows, so cutting a line does not
// end the reading.
TEST_F(ReadmeWindow, AReadmeTooLargeToShowWholeShowsWhatFitsAndSaysSo) {
  // A line far longer than any readme's: its start shows, and so do the lines after it.
  writeReadme("first\r\n" + QByteArray(100000, 'x') + "\r\nlast");
  Form1 *window = pressReadme();
  ASSERT_TRUE(window);
  while (window->loading())
    QCoreApplication::processEvents();
  EXPECT_EQ(text(window), "first\r\n" + QString(500, 'x') + "\r\nlast\r\n");
  const platform::Label *notice = window->controls().label("Label1");
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->caption(), u("ZOVI.TXTが大きすぎるため、一部だけを表示しています。"));
  EXPECT_EQ(notice->accessibleName(), notice->caption());
  EXPECT_LE(notice->heightForWidth(notice->width()), notice->height()) << "the notice fits its box";
  EXPECT_FALSE(notice->geometry().intersects(box(window)->geometry()));
  EXPECT_FALSE(notice->geometry().intersects(window->controls().button("Command1")->geometry()));
  EXPECT_TRUE(messages.isEmpty());
}

} // namespace
