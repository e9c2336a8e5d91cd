#include "text_file.h"

#include <QStringDecoder>
#include <algorithm>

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
  return openRegularFile(file_, path);
}

bool TextFile::atEnd() const {
  return !file_.isOpen() || (next_ == buffer_.size() && file_.atEnd());
}

qint64 TextFile::position() const {
  return file_.isOpen() ? file_.pos() - (buffer_.size() - next_) : 0;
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

bool TextFile::hasByte(qsizetype at) {
  while (next_ + at >= buffer_.size())
    if (!fill())
      return false;
  return true;
}

bool TextFile::passLineEnd(bool &lineEnded) {
  if (!hasByte(0)) {
    lineEnded = true; // the file's end ends the last line
    return !failed_;
  }
  const uchar first = byte(0);
  lineEnded = first == '\n' || first == '\r';
  if (lineEnded) {
    ++next_;
    if (first == '\r' && hasByte(0) && byte(0) == '\n')
      ++next_;
  }
  return !failed_;
}

bool TextFile::readLinePart(QString &part, qsizetype maxCharacters, bool &lineEnded) {
  part.clear();
  lineEnded = false;
  if (!file_.isOpen() || failed_)
    return false;
  // Stepped a character at a time, as the decoding splits them, so that a part
  // never ends inside a double-byte character.
  qsizetype at = 0;
  for (qsizetype characters = 0; characters < maxCharacters; ++characters) {
    if (!hasByte(at) || byte(at) == '\n' || byte(at) == '\r')
      break;
    const bool pair = isLeadByte(byte(at)) && hasByte(at + 1) && isTrailByte(byte(at + 1));
    at += pair ? 2 : 1;
  }
  if (failed_)
    return false;
  part = decodeShiftJis(QByteArrayView(buffer_).sliced(next_, at));
  next_ += at;
  return passLineEnd(lineEnded);
}

bool TextFile::skipLinePart(qsizetype maxBytes, bool &lineEnded) {
  lineEnded = false;
  if (!file_.isOpen() || failed_)
    return false;
  qsizetype at = 0;
  while (at < maxBytes && hasByte(at)) {
    const qsizetype stop = std::min(buffer_.size() - next_, maxBytes);
    while (at < stop && byte(at) != '\n' && byte(at) != '\r')
      ++at;
    if (at < stop)
      break; // at the line end
  }
  if (failed_)
    return false;
  next_ += at;
  return passLineEnd(lineEnded);
}

void TextFile::close() {
  if (file_.isOpen())
    file_.close();
  buffer_.clear();
  next_ = 0;
  failed_ = false;
}

} // namespace platform
