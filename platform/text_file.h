#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace platform {

// Text in the Japanese Windows code page (Shift-JIS with the Windows
// extensions). A byte that starts no valid character, and a lead byte without
// its trail byte, each become U+FFFD; the bytes after it are read as usual.
QString decodeShiftJis(QByteArrayView bytes);

enum class FileError {
  None,
  NotFound, // nothing of that name
  Other,    // a folder or device of that name, no access, a read error
};

// A text file read line by line, with a test for its end before each read.
// A line ends at CR LF, at a lone CR or at a lone LF, so a file from any
// system reads as its lines; the line end is not part of the line, and a last
// line without a line end is still a line. Lines are decoded from Shift-JIS.
class TextFile {
public:
  // Opens a regular file for reading; anything else (a folder, a pipe, a
  // device) is refused, so reading never blocks or runs without end.
  FileError open(const QString &path);
  // True also when no file is open.
  bool atEnd() const;
  // The next line, without its line end. False on a read error.
  bool readLine(QString &line);
  // Harmless when the file is closed already.
  void close();

private:
  bool fill(); // reads on into the buffer; false at the end or on a read error

  QFile file_;
  QByteArray buffer_; // read ahead, so that a line is found by search, not byte by byte
  qsizetype next_ = 0;
  bool failed_ = false;
};

} // namespace platform
