#pragma once

#include <QString>

#include "platform/text_file.h"

namespace windows {

// How much of a readme the readme window shows. No real readme comes near
// them (the one shipped has 148 lines, none of them 70 characters long); they
// keep a file of any size or shape from freezing the windows or taking all
// memory: the box lays out and draws each line it shows whole, and keeps
// every line it holds.
struct ReadmeLimits {
  qint64 bytes = 16 << 20;    // the reading stops once this much of the file is read
  int lines = 100000;         // lines shown
  qsizetype lineLength = 500; // characters shown of one line
};

// Reads a readme into the text of its box: every line followed by CR LF. The
// reading goes a bounded step at a time, so that it can be spread over the
// event loop; past a limit it stops or passes over the rest of a line, and
// says that it left something out.
class ReadmeReading {
public:
  explicit ReadmeReading(ReadmeLimits limits = {}) : limits_(limits) {}

  platform::FileError open(const QString &path);
  // Reads on for about `milliseconds`, and at least through the file's first
  // 16 KB; true once the reading is over, read to the end, stopped at a
  // limit, or failed.
  bool readOn(qint64 milliseconds);

  // After a read error: the text is no readme's.
  bool failed() const { return failed_; }
  // Something of the file is not in the text.
  bool cut() const { return cut_; }
  const QString &text() const { return text_; }

private:
  bool step(); // true once the reading is over
  bool finish();
  void endLine();

  ReadmeLimits limits_;
  platform::TextFile file_;
  QString text_;
  int lines_ = 0;
  qsizetype lineStart_ = -1; // where the line being read starts in the text, or -1
  bool skipping_ = false;    // passing over the rest of a line too long to show
  bool over_ = false;
  bool failed_ = false;
  bool cut_ = false;
};

} // namespace windows
