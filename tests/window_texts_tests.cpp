#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "judgement/verdicts.h"
#include "machine/riru.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "windows/fkaisetu.h"
#include "windows/form4.h"
#include "windows/fsousa.h"

namespace {

QString u(const char *utf8) { return QString::fromUtf8(utf8); }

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
    label.setSpaceRunBreaks(c.on);
    label.setCaption(u(c.caption));
    EXPECT_EQ(label.text(), u(c.shown)) << c.caption;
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
