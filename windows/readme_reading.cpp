#include "readme_reading.h"

#include <QElapsedTimer>
#include <algorithm>

namespace windows {
namespace {
// What one step reads or passes over at most, so that a step stays short.
constexpr qsizetype kStepBytes = 1 << 16;
// A readme up to this size is read whole at once, however busy the
// machine, so that the window opens with its text; far more than any real
// readme holds, and read in a few milliseconds whatever its shape.
constexpr qint64 kAtOnceBytes = 1 << 14;
} // namespace

platform::FileError ReadmeReading::open(const QString &path) {
  const platform::FileError error = file_.open(path);
  if (error != platform::FileError::None)
    over_ = true;
  return error;
}

bool ReadmeReading::readOn(qint64 milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!step())
    if (clock.elapsed() >= milliseconds && file_.position() >= kAtOnceBytes)
      return false;
  return true;
}

bool ReadmeReading::finish() {
  file_.close();
  over_ = true;
  return true;
}

void ReadmeReading::endLine() {
  text_ += QStringLiteral("\r\n");
  ++lines_;
  lineStart_ = -1;
}

bool ReadmeReading::step() {
  if (over_)
    return true;
  const bool inLine = lineStart_ >= 0 || skipping_;
  if (!inLine && file_.atEnd())
    return finish();
  if (file_.position() >= limits_.bytes || (!inLine && lines_ >= limits_.lines)) {
    cut_ = true;
    if (lineStart_ >= 0)
      endLine();
    return finish();
  }
  bool lineEnded = false;
  if (skipping_) {
    if (!file_.skipLinePart(kStepBytes, lineEnded)) {
      failed_ = true;
      return finish();
    }
    skipping_ = !lineEnded;
    return false;
  }
  if (lineStart_ < 0)
    lineStart_ = text_.size();
  const qsizetype room = limits_.lineLength - (text_.size() - lineStart_);
  QString part;
  if (!file_.readLinePart(part, std::min(room, kStepBytes), lineEnded)) {
    failed_ = true;
    return finish();
  }
  text_ += part;
  if (!lineEnded && text_.size() - lineStart_ >= limits_.lineLength) {
    cut_ = true; // the line shows as far as it fits; the rest is passed over
    skipping_ = true;
  }
  if (lineEnded || skipping_)
    endLine();
  return false;
}

} // namespace windows
