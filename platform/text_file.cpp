#include "text_file.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace platform {
namespace {

bool isLeadByte(uchar b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrailByte(uchar b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
bool isHalfWidthKatakana(uchar b) { return b >= 0xA1 && b <= 0xDF; }

} // namespace

QString decodeShiftJis(QByteArrayView bytes) {
  // ICU's Shift_JIS converter follows the Windows table for double-byte
  // characters, but swaps some control codes (0x1A, 0x1C, 0x7F) and turns a
  // byte that starts no character into the control code 0x1A; single bytes are
  // therefore decoded here and only runs of whole double-byte characters are
  // handed to it.
  static thread_local QStringDecoder doubleBytes("Shift_JIS", QStringConverter::Flag::Stateless);
  QString text;
  text.reserve(bytes.size());
  const auto at = [&](qsizetype i) { return uchar(bytes[i]); };
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    const uchar b = at(i);
    if (b < 0x80) {
      text += QChar(b);
      ++i;
    } else if (isHalfWidthKatakana(b)) {
      text += QChar(0xFF61 + (b - 0xA1));
      ++i;
    } else if (isLeadByte(b) && i + 1 < size && isTrailByte(at(i + 1))) {
      qsizetype end = i + 2;
      while (end + 1 < size && isLeadByte(at(end)) && isTrailByte(at(end + 1)))
        end += 2;
      if (doubleBytes.isValid())
        text += doubleBytes.decode(bytes.sliced(i, end - i));
      else
        text += QString((end - i) / 2, QChar::ReplacementCharacter);
      i = end;
    } else {
      text += QChar::ReplacementCharacter;
      ++i;
    }
  }
  return text;
}

FileError TextFile::open(const QString &path) {
  close();
  const QFileInfo info(path);
  if (!info.exists())
    return FileError::NotFound;
  if (!info.isFile())
    return FileError::Other;
  file_.setFileName(path);
  return file_.open(QIODevice::ReadOnly) ? FileError::None : FileError::Other;
}

bool TextFile::atEnd() const {
  return !file_.isOpen() || (next_ == buffer_.size() && file_.atEnd());
}

bool TextFile::fill() {
  constexpr qint64 kChunk = 1 << 16;
  buffer_.remove(0, next_);
  next_ = 0;
  const QByteArray more = file_.read(kChunk);
  if (file_.error() != QFileDevice::NoError) {
    failed_ = true;
    return false;
  }
  buffer_ += more;
  return !more.isEmpty();
}

bool TextFile::readLine(QString &line) {
  if (!file_.isOpen() || failed_)
    return false;
  auto isLineEnd = [this](qsizetype i) { return buffer_[i] == '\n' || buffer_[i] == '\r'; };
  qsizetype end = next_;
  for (;;) {
    while (end < buffer_.size() && !isLineEnd(end))
      ++end;
    // Complete unless it is a CR at the buffer's end, which may be half of a CR LF.
    if (end < buffer_.size() && (buffer_[end] == '\n' || end + 1 < buffer_.size()))
      break;
    const qsizetype scanned = end - next_;
    const bool more = fill(); // moves the unread bytes to the front
    end = next_ + scanned;
    if (failed_)
      return false;
    if (!more)
      break;
  }
  line = decodeShiftJis(QByteArrayView(buffer_).sliced(next_, end - next_));
  if (end < buffer_.size())
    end += buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n' ? 2 : 1;
  next_ = end;
  return true;
}

void TextFile::close() {
  if (file_.isOpen())
    file_.close();
  buffer_.clear();
  next_ = 0;
  failed_ = false;
}

} // namespace platform
