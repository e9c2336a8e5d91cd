#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "judgement/verdicts.h"
#include "machine/main_window.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/label.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "utf8.h"
#include "windows/categories_help_window.h"
#include "windows/controls_help_window.h"
#include "windows/notice_window.h"

namespace {

TEST(SpaceRunBreaks, RunsOfSpacesInsideALineEndItAndTheCaptionStaysExact) {
  const struct {
    bool on;
    const char *caption;
    const char *shown;
  } cases[] = {
      {true, "リーチ目だけど、      止まらない？", "リーチ目だけど、\n止まらない？"},
      {true, "   indent  and one space", "   indent\nand one space"},
      {true, "trailing run   ", "trailing run   "},
      {true, "first\r\nsecond  third", "first\nsecond\nthird"},
      {false, "リーチ目  ＲＥＧです。", "リーチ目  ＲＥＧです。"},
  };
  QWidget window;
  for (const auto &c : cases) {
    platform::Label label(&window);
    label.resize(1000, 100);
    label.setSpaceRunBreaks(c.on);
    label.setCaption(u(c.caption));
    EXPECT_EQ(label.text(), u(c.shown)) << c.caption;
    EXPECT_EQ(label.caption(), u(c.caption));
    EXPECT_EQ(label.accessibleName(), u(c.caption));
  }
}

// Japanese text wraps between any two characters, so a narrower font than the
// design's can pull the start of a word up behind a single space.
TEST(SpaceRunBreaks, ASingleSpaceEndsTheLineWhereTheWordAfterItWouldSplit) {
  const struct {
    bool on;
    const char *caption;
    const char *fits; // the label is as wide as this text
    const char *shown;
  } cases[] = {
      {true, "あいうえお かきくけこ", "あいうえお かき", "あいうえお\nかきくけこ"},
      {true, "あいうえお かきくけこ", "あいうえお かきくけこ", "あいうえお かきくけこ"},
      // a word longer than a line starts a line and splits where it must
      {true, "あい かきくけこさしすせそ", "かきくけこ", "あい\nかきくけこさしすせそ"},
      {true, "あいう かきく\r\nさ", "あいう かき", "あいう\nかきく\nさ"},
      {false, "あいうえお かきくけこ", "あいうえお かき", "あいうえお かきくけこ"},
  };
  QWidget window;
  window.show();
  for (const auto &c : cases) {
    platform::Label label(&window);
    label.setWordWrap(true);
    label.setSpaceRunBreaks(c.on);
    label.setCaption(u(c.caption));
    // The breaks follow the font and the width set after the caption.
    label.setFont(platform::designFont(platform::bold(12)));
    label.resize(QFontMetrics(label.font()).horizontalAdvance(u(c.fits)) + 1, 100);
    label.show();
    EXPECT_EQ(label.text(), u(c.shown)) << c.caption << " in the width of " << c.fits;
    EXPECT_EQ(label.caption(), u(c.caption));
    EXPECT_EQ(label.accessibleName(), u(c.caption));
  }
}

// Every label of the notice and help windows holds its whole text: at most the
// space below the last line's letters may fall outside the box.
TEST(WindowTexts, EveryLabelOfTheNoticeAndHelpWindowsHoldsItsText) {
  windows::Form4 notice({});
  windows::Fkaisetu kaisetu;
  windows::Fsousa sousa;
  for (QWidget *window : {static_cast<QWidget *>(&notice), static_cast<QWidget *>(&kaisetu),
                          static_cast<QWidget *>(&sousa)}) {
    for (QLabel *label : window->findChildren<QLabel *>()) {
      const int needed = label->heightForWidth(label->width());
      EXPECT_LE(needed - QFontMetrics(label->font()).descent(), label->height())
          << window->objectName().toStdString() << " " << label->objectName().toStdString();
    }
  }
}

// The words of a label's text (between spaces and line ends) that its wrapping
// splits across two lines although they would fit on one.
QStringList splitWordsThatFit(const platform::Label *label) {
  const QString text = label->text();
  auto isGap = [](QChar c) { return c == ' ' || c == '\n'; };
  QStringList split;
  qsizetype start = 0;
  for (const QString &line : label->shownLines()) {
    start += line.size();
    if (start < text.size() && text[start] == '\n') {
      ++start;
    } else if (start > 0 && start < text.size() && !isGap(text[start - 1]) && !isGap(text[start])) {
      qsizetype from = start, to = start;
      while (from > 0 && !isGap(text[from - 1]))
        --from;
      while (to < text.size() && !isGap(text[to]))
        ++to;
      const QString word = text.sliced(from, to - from);
      if (QFontMetricsF(label->font()).horizontalAdvance(word) <= label->wrapWidth())
        split << word;
    }
  }
  return split;
}

// Where the design font ended a line at a space, the word after it starts the
// next line whole; no label of the four windows splits a word that fits a line.
TEST(WindowTexts, NoLabelSplitsAWordThatFitsOnALine) {
  windows::Form4 notice({});
  windows::Fkaisetu kaisetu;
  windows::Fsousa sousa;
  machine::riru main;
  for (QWidget *window : {static_cast<QWidget *>(&notice), static_cast<QWidget *>(&kaisetu),
                          static_cast<QWidget *>(&sousa), static_cast<QWidget *>(&main)}) {
    for (QLabel *each : window->findChildren<QLabel *>()) {
      if (auto *label = dynamic_cast<platform::Label *>(each)) {
        EXPECT_EQ(splitWordsThatFit(label), QStringList())
            << window->objectName().toStdString() << " " << label->objectName().toStdString();
      }
    }
  }

  const QStringList speed = sousa.controls().label("Label8")->shownLines();
  EXPECT_EQ(speed.size(), 3);
  EXPECT_EQ(speed.value(1).trimmed(), u("実機は、約３５ミリ秒です。"));
  const QStringList note = kaisetu.controls().label("Label5")->shownLines();
  EXPECT_EQ(note.value(3).trimmed(), u("リーチ目表に無いものに付けました。"));
}

} // namespace

namespace {

// The main window's labels and buttons hold their captions, and the verdict
// label holds every verdict of the table.
TEST(WindowTexts, EveryCaptionOfTheMainWindowAndEveryVerdictFitsItsBox) {
  machine::riru window;
  for (QLabel *label : window.findChildren<QLabel *>()) {
    if (dynamic_cast<platform::PictureBox *>(label))
      continue;
    const int needed = label->heightForWidth(label->width());
    EXPECT_LE(needed - QFontMetrics(label->font()).descent(), label->height())
        << label->objectName().toStdString();
  }
  for (QPushButton *button : window.findChildren<QPushButton *>()) {
    if (button->isVisibleTo(&window) && !button->text().isEmpty()) {
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 4)
          << button->objectName().toStdString();
    }
  }

  platform::Label *verdict = window.controls().label("lbyakumei");
  for (const judgement::Verdict &each : judgement::verdicts()) {
    verdict->setCaption(QString::fromUtf8(each.text.data(), qsizetype(each.text.size())));
    EXPECT_LE(verdict->heightForWidth(verdict->width()), verdict->height()) << each.code;
    // and no line of it wraps
    EXPECT_EQ(verdict->heightForWidth(verdict->width()), verdict->heightForWidth(10000))
        << each.code;
  }
}

// Qt's own texts, such as the context menu of the interval boxes, are Japanese
// whatever the locale; the message box keeps its button "OK".
TEST(QtTexts, TheIntervalBoxesMenuIsJapaneseAndTheMessageBoxSaysOk) {
  machine::riru window;
  const QStringList english = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
  auto japanese = [](const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
  };
  for (const char *name : {"Text1", "Text3"}) {
    std::unique_ptr<QMenu> menu(window.controls().textBox(name)->createStandardContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
      if (!action->isSeparator())
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    ASSERT_EQ(texts.size(), english.size()) << name;
    for (qsizetype i = 0; i < texts.size(); ++i)
      EXPECT_TRUE(japanese(texts[i]))
          << english[i].toStdString() << " shows as " << texts[i].toStdString();
  }

  QStringList buttons;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      for (QAbstractButton *button : box->buttons())
        buttons << button->text();
      box->done(0);
    }
  });
  look.start(10);
  platform::showMessage(&window, u("ZOVI.TXTがありません。"));
  EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST(QtTexts, WithoutAUsableTranslationTheProgramStartsAsItIs) {
  auto &application = *static_cast<QApplication *>(QCoreApplication::instance());
  const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
  QTemporaryDir empty, damaged;
  ASSERT_TRUE(empty.isValid() && damaged.isValid());
  QFile file(damaged.filePath("qtbase_ja.qm"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a translation");
  file.close();
  for (const QTemporaryDir *folder : {&empty, &damaged}) {
    EXPECT_FALSE(platform::installQtTranslation(application, folder->path()));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
  }
}

} // namespace

namespace {

// No letter of the odds table touches one of its rules: a letter keeps one
// clear pixel from a vertical rule, and stands on or under a horizontal one
// (each box ends on the next rule, and a line of letters fills it) without
// running into it. Ink is a pixel a quarter or more of the way from the
// background to the text colour.
TEST(WindowTexts, OddsTableLettersKeepClearOfItsRules) {
  machine::riru window;
  std::vector<QRect> rules;
  for (int k = 0; k <= 7; ++k)
    rules.push_back(window.controls().widget("Line18(" + std::to_string(k) + ")")->geometry());
  for (int k : {0, 2, 3, 4})
    rules.push_back(window.controls()
                        .widget("Line3(" + std::to_string(k) + ")")
                        ->geometry()
                        .adjusted(-1, 0, 1, 0));
  std::vector<std::string> labels = {"Label6(1)"};
  for (int k = 0; k <= 5; ++k)
    labels.push_back("Label7(" + std::to_string(k) + ")");
  for (const std::string &name : labels) {
    platform::Label *label = window.controls().label(name);
    // The label alone: its background and its letters, without the rules.
    const QImage shown = label->grab().toImage();
    const int background = qGray(label->palette().color(QPalette::Window).rgb());
    const int text = qGray(label->palette().color(QPalette::WindowText).rgb());
    int inked = 0, right = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (4 * std::abs(qGray(shown.pixel(x, y)) - background) < std::abs(text - background))
          continue;
        ++inked;
        right = std::max(right, x);
        const QPoint ink = label->geometry().topLeft() + QPoint(x, y);
        for (const QRect &rule : rules) {
          EXPECT_FALSE(rule.contains(ink))
              << name << " " << label->caption().toStdString() << ": ink at " << ink.x() << ","
              << ink.y() << " on or beside the rule at " << rule.x() << "," << rule.y();
        }
      }
    }
    EXPECT_GT(inked, 100) << name << " shows its caption";
    EXPECT_LT(right, shown.width() - 2) << name << " ends inside its box";
    EXPECT_EQ(label->accessibleName(), label->caption());
  }
}

} // namespace
