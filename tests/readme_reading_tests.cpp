// The readme's text for its box, within limits small enough to show each edge.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "utf8.h"
#include "windows/readme_reading.h"

using windows::ReadmeLimits;
using windows::ReadmeReading;

namespace {

class ReadmeText : public testing::Test {
protected:
  // Reads `bytes` as a readme within `limits`, `milliseconds` at a time.
  ReadmeReading &read(const QByteArray &bytes, ReadmeLimits limits, qint64 milliseconds = 1000) {
    QFile file(folder.filePath("zovi1.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    reading.emplace(limits);
    EXPECT_EQ(reading->open(file.fileName()), platform::FileError::None);
    for (int turn = 0; !reading->readOn(milliseconds); ++turn)
      EXPECT_LT(turn, 100000) << "the reading never ends";
    EXPECT_FALSE(reading->failed());
    return *reading;
  }

  QTemporaryDir folder;
  std::optional<ReadmeReading> reading;
};

TEST_F(ReadmeText, ShowsWhatFitsTheLimitsAndSaysWhetherAnythingIsLeftOut) {
  const QString cut = "[cut]";
  const struct {
    const char *what;
    ReadmeLimits limits;
    QByteArray bytes;
    QString text; // ending in "[cut]" where something is left out
  } cases[] = {
      {"within every limit", {100, 3, 5}, "one\r\ntwo\r\nthree", "one\r\ntwo\r\nthree\r\n"},
      {"as many lines as may show", {100, 2, 5}, "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
      {"a line more", {100, 2, 5}, "one\r\ntwo\r\n\r\n", "one\r\ntwo\r\n" + cut},
      {"a long line shows its start, and the lines after it show",
       {100, 3, 5},
       "one\r\nsixteen letters.\r\nthree",
       "one\r\nsixte\r\nthree\r\n" + cut},
      {"a line of double-byte characters is measured in characters",
       {100, 3, 2},
       "\x82\xCD\x82\xB8\x82\xEA\r\n\x82\xCD\x82\xB8",
       u("はず\r\nはず\r\n") + cut},
      {"a long last line without a line end", {100, 3, 3}, "one\r\nfour", "one\r\nfou\r\n" + cut},
      {"the reading stops at the byte limit",
       {8, 9, 9},
       "aaaa\r\nbbbb\r\ncccc",
       "aaaa\r\nbbbb\r\n" + cut},
      {"within a long line", {10, 9, 50}, QByteArray(200, 'x'), QString(50, 'x') + "\r\n" + cut},
      {"an empty file", {100, 3, 5}, "", ""},
  };
  for (const auto &c : cases) {
    const ReadmeReading &result = read(c.bytes, c.limits);
    const QString shown = result.text() + (result.cut() ? cut : QString());
    EXPECT_EQ(shown, c.text) << c.what;
  }
}

TEST_F(ReadmeText, ReadingInManySlicesGivesTheSameText) {
  QByteArray bytes;
  for (int i = 0; i < 3000; ++i)
    bytes += QByteArray::number(i) + (i % 7 ? "\r\n" : "\n") + QByteArray(i % 40, '\x82') + "\r";
  const ReadmeLimits limits{1 << 20, 5000, 30};
  const QString atOnce = read(bytes, limits).text();
  const bool cutAtOnce = reading->cut();
  EXPECT_EQ(read(bytes, limits, 0).text(), atOnce) << "one step each time";
  EXPECT_EQ(reading->cut(), cutAtOnce);
  EXPECT_TRUE(cutAtOnce);
}

// A readme of normal size is read whole at once even on a machine so busy that
// no time is left, so that the window opens with its text in the box.
TEST_F(ReadmeText, AReadmeOfNormalSizeIsReadWholeAtOnce) {
  QByteArray bytes;
  for (int i = 0; i < 300; ++i)
    bytes += "a line of a readme of normal length\r\n";
  QFile file(folder.filePath("zovi1.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  ReadmeReading reading;
  ASSERT_EQ(reading.open(file.fileName()), platform::FileError::None);
  EXPECT_TRUE(reading.readOn(0));
  EXPECT_EQ(reading.text().count(QStringLiteral("\r\n")), 300);
}

} // namespace
