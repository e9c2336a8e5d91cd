/*
 * Checks the Shift-JIS decoder and the text file reader on files built byte by byte. The fixture
 * writes bytes into a temporary folder and reads them back line by line through TextFile. One test
 * compares reading in small parts with that result; others follow the byte position and the kind
 * of error an open returns.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/text_file.h"
#include "utf8.h"

using platform::decodeShiftJis;
using platform::FileError;
using platform::TextFile;

namespace {

TEST(DecodeShiftJis, DecodesEveryKindOfCharacterAndReplacesBrokenBytes) {
  // In "\x82" "1" the lead byte gives one replacement and the 1 survives, while the unassigned
  // pair \x85\x40 gives a single replacement for both bytes.
  const QString bad(QChar::ReplacementCharacter);
  const struct {
    const char *what;
    // Some literals are split after an escape because a hex escape takes in the hex digits that
    // follow: \x80b would be one number.
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"ASCII, kanji, kana, half-width kana",
       QByteArray("ZOVI \x83\x8A\x81\x5B\x83\x60\x96\xDA \xBF\xDE\xD9\xB6"),
       u("ZOVI リーチ目 ｿﾞﾙｶ")},
      {"control codes, backslash and tilde stay themselves", QByteArray("\x1A\x1C\x7F\\~"),
       u("\x1A\x1C\x7F\\~")},
      {"the Windows code page's own characters", QByteArray("\x81\x60\x87\x40\x81\x7C"),
       u("～①－")},
      {"bytes that start no character",
       QByteArray("a\x80"
                  "b\xA0"
                  "c\xFD\xFE\xFF"),
       "a" + bad + "b" + bad + "c" + bad + bad + bad},
      {"a lead byte before a byte that ends no pair keeps that byte",
       QByteArray("\x82"
                  "1"),
       bad + "1"},
      {"a lead byte at the end", QByteArray("A\x82"), "A" + bad},
      {"a pair that no character has",
       QByteArray("\x85\x40"
                  "A"),
       bad + "A"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(decodeShiftJis(c.bytes), c.text) << c.what;
}

class TextFileReading : public testing::Test {
protected:
  QString write(const QByteArray &bytes) {
    // One name serves for all calls, so a second write replaces the first file. The QFile closes
    // on return, which flushes the bytes before a reader opens the path.
    const QString path = folder.filePath("text.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QStringList readAll(const QString &path) {
    TextFile file;
    EXPECT_EQ(file.open(path), FileError::None);
    QStringList lines;
    // An empty file is at its end at once and gives an empty list, not one empty line.
    while (!file.atEnd()) {
      QString line;
      EXPECT_TRUE(file.readLine(line));
      lines << line;
    }
    file.close();
    file.close(); // harmless a second time
    return lines;
  }

  QTemporaryDir folder;
};

// In "one\r\r\ntwo" the first CR has no LF behind it and ends "one" alone; the second joins the LF
// and ends an empty line.
TEST_F(TextFileReading, EndsLinesAtCrLfLoneCrAndLoneLf) {
  const struct {
    const char *what;
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"CR LF after every line", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
      {"no line end after the last line", "one\r\ntwo\r\nthree", {"one", "two", "three"}},
      {"empty file", "", {}},
      {"one empty line", "\r\n", {""}},
      {"lone CR and lone LF", "one\rtwo\nthree", {"one", "two", "three"}},
      {"LF CR is two line ends", "one\n\rtwo", {"one", "", "two"}},
      {"CR before CR LF", "one\r\r\ntwo", {"one", "", "two"}},
      {"Shift-JIS lines",
       "\x83\x8A\x81\x5B\x83\x60\x96\xDA\r\n\x82\xCD\x82\xB8\x82\xEA\r\n",
       {u("リーチ目"), u("はずれ")}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(readAll(write(c.bytes)), c.lines) << c.what;
}

TEST_F(TextFileReading, LinesAndLineEndsThatStraddleTheReadAhead) {
  // The reading goes ahead in blocks of 64 KiB; a CR LF, a lone CR or a
  // double-byte character on a block's edge is still read as one.
  const qsizetype block = 1 << 16;
  // 196613 bytes, so a single line crosses three block edges.
  const QByteArray longLine(3 * block + 5, 'x');
  // With 65535 bytes in front, the CR or the lead byte is the last of a block and its partner the
  // first of the next; 65534 ends the pair on the edge, 65536 starts it there.
  for (qsizetype before : {block - 1, block - 2, block}) {
    const QByteArray head(before, 'a');
    EXPECT_EQ(readAll(write(head + "\r\nb")), (QStringList{QString(head), "b"})) << before;
    EXPECT_EQ(readAll(write(head + "\rb")), (QStringList{QString(head), "b"})) << before;
    // The CR is the file's last byte: it ends the line and adds no empty one.
    EXPECT_EQ(readAll(write(head + "\x82\xCD\r")), (QStringList{QString(head) + u("は")}));
  }
  EXPECT_EQ(readAll(write(longLine + "\r\n" + longLine)),
            (QStringList{QString(longLine), QString(longLine)}));
}

TEST_F(TextFileReading, PartsOfLinesAddUpToTheLinesAndNeverSplitACharacter) {
  // A lead byte before CR forms no pair, so it becomes a replacement and the CR still ends the
  // line. The final byte, 0x5B, is a bracket in ASCII but here completes a character.
  const QByteArray text = "ab\x82\xCD\x82\xB8\r\n\r\nxyz\x82\rlast\x83\x8A\x81\x5B";
  const QStringList lines = readAll(write(text));
  ASSERT_EQ(lines, (QStringList{u("abはず"), "", "xyz" + QString(QChar::ReplacementCharacter),
                                u("lastリー")}));
  for (qsizetype most : {1, 2, 3, 7}) {
    TextFile file;
    ASSERT_EQ(file.open(write(text)), FileError::None);
    QStringList read;
    QString line;
    while (!file.atEnd()) {
      QString part;
      bool lineEnded = false;
      ASSERT_TRUE(file.readLinePart(part, most, lineEnded));
      EXPECT_LE(part.size(), most);
      line += part;
      // The exchange hands over the finished line and empties the buffer. The text has no final
      // line end, so its last line is stored only if the file's end is reported as one.
      if (lineEnded)
        read << std::exchange(line, QString());
    }
    EXPECT_EQ(read, lines) << most;
  }
}

TEST_F(TextFileReading, APartOfExactlyTheWholeLineEndsIt) {
  TextFile file;
  ASSERT_EQ(file.open(write("\x82\xCD\x82\xB8\r\nabc")), FileError::None);
  QString part;
  bool lineEnded = false;
  // The part that reaches the limit exactly still takes the CR LF along; otherwise the next part
  // would come back empty instead of "abc".
  ASSERT_TRUE(file.readLinePart(part, 2, lineEnded));
  EXPECT_EQ(part, u("はず"));
  EXPECT_TRUE(lineEnded) << "two double-byte characters are two characters, not four";
  ASSERT_TRUE(file.readLinePart(part, 3, lineEnded));
  EXPECT_EQ(part, "abc");
  EXPECT_TRUE(lineEnded) << "the file's end ends the last line";
  EXPECT_TRUE(file.atEnd());
}

TEST_F(TextFileReading, PassesOverTheRestOfALineAndCountsTheBytesRead) {
  TextFile file;
  ASSERT_EQ(file.open(write(QByteArray(200000, 'x') + "\r\nnext\r\n")), FileError::None);
  QString part;
  bool lineEnded = false;
  ASSERT_TRUE(file.readLinePart(part, 5, lineEnded));
  EXPECT_EQ(part, "xxxxx");
  EXPECT_EQ(file.position(), 5);
  ASSERT_TRUE(file.skipLinePart(1000, lineEnded));
  EXPECT_FALSE(lineEnded);
  EXPECT_EQ(file.position(), 1005);
  // The 198995 x's left need at least four calls at 65536 a call.
  while (!lineEnded)
    ASSERT_TRUE(file.skipLinePart(1 << 16, lineEnded));
  EXPECT_EQ(file.position(), 200002) << "and its CR LF";
  QString line;
  ASSERT_TRUE(file.readLine(line));
  EXPECT_EQ(line, "next");
  EXPECT_TRUE(file.atEnd());
}

TEST_F(TextFileReading, TellsAMissingFileFromOneThatCannotBeRead) {
  TextFile file;
  EXPECT_EQ(file.open(folder.filePath("missing.txt")), FileError::NotFound);
  // A failed open leaves the reader at its end, so a reading loop does not start.
  EXPECT_TRUE(file.atEnd());
  QString line;
  EXPECT_FALSE(file.readLine(line));

  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.txt"));
  EXPECT_EQ(file.open(folder.filePath("folder.txt")), FileError::Other);

  // A pipe would block the reader until someone writes to it.
  const QByteArray pipe = QFile::encodeName(folder.filePath("pipe.txt"));
  ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
  EXPECT_EQ(file.open(QString::fromLocal8Bit(pipe)), FileError::Other);

  // A link that leads round to itself is there, but cannot be read; a link
  // that leads nowhere is nothing of that name.
  const QString loop = folder.filePath("loop.txt");
  ASSERT_TRUE(QFile::link(loop, loop));
  EXPECT_EQ(file.open(loop), FileError::Other);
  ASSERT_TRUE(QFile::link(folder.filePath("nowhere.txt"), folder.filePath("dangling.txt")));
  EXPECT_EQ(file.open(folder.filePath("dangling.txt")), FileError::NotFound);

  if (geteuid() != 0) { // root reads whatever the mode says
    const QString locked = write("secret\r\n");
    // No permission for anyone, so the open fails although the file exists.
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    EXPECT_EQ(file.open(locked), FileError::Other);
  }
}

} // namespace
