#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <limits>

#include "files.h"

namespace platform {

// Text in the Japanese Windows code page (Shift-JIS with the Windows
// extensions). A byte that starts no valid character, and a lead byte without
// its trail byte, each become U+FFFD; the bytes after it are read as usual.
QString decodeShiftJis(QByteArrayView bytes);

// A text file read line by line, with a test for its end before each read.
// A line ends at CR LF, at a lone CR or at a lone LF, so a file from any
// system reads as its lines; the line end is not part of the line, and a last
// line without a line end is still a line. Lines are decoded from Shift-JIS.
// A line may also be read, or passed over, a bounded part at a time, so that
// no line of any length is ever held whole.
class TextFile {
public:
  // Opens a regular file for reading, as openRegularFile does.
  FileError open(const QString &path);
  // True also when no file is open.
  bool atEnd() const;
  // The next line, without its line end. False on a read error.
  bool readLine(QString &line) {
    bool ended = false;
    return readLinePart(line, std::numeric_limits<qsizetype>::max(), ended);
  }
  // At most `maxCharacters` characters of the current line, from where the
  // last part of it stopped. `lineEnded` tells whether the line ended there;
  // its line end has then been passed over too. False on a read error.
  bool readLinePart(QString &part, qsizetype maxCharacters, bool &lineEnded);
  // Passes over at most `maxBytes` bytes of the current line without decoding
  // them, otherwise as readLinePart.
  bool skipLinePart(qsizetype maxBytes, bool &lineEnded);
  // Bytes of the file read so far.
  qint64 position() const;
  // Harmless when the file is closed already.
  void close();

private:
  bool fill();                // reads on into the buffer; false at the end or on a read error
  bool hasByte(qsizetype at); // whether the byte `at` past the next one is there, reading on
  uchar byte(qsizetype at) const { return uchar(buffer_[next_ + at]); }
  bool passLineEnd(bool &lineEnded); // after a part: over its line end, if one follows

  QFile file_;
  QByteArray buffer_; // read ahead, so that a line is found by search, not read byte by byte
  qsizetype next_ = 0;
  bool failed_ = false;
};

} // namespace platform
