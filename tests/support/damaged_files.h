#pragma once
// Files as a player may leave them beside the program: damaged strip
// pictures and readmes of every awkward shape, and a way to place them.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <sys/stat.h>
#include <vector>

namespace damaged {

// What stands under a file's name: bytes, or something that is no file.
enum class Kind { Bytes, Folder, Pipe, LinkLoop };

struct File {
  const char *what;
  QByteArray bytes;
  Kind kind = Kind::Bytes;
};

// Puts `file` under `name` in `folder`; false if that could not be done.
inline bool place(const QString &folder, const QString &name, const File &file) {
  const QString path = QDir(folder).filePath(name);
  switch (file.kind) {
  case Kind::Folder:
    return QDir(folder).mkdir(name);
  case Kind::Pipe:
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
  case Kind::LinkLoop:
    return QFile::link(name, path);
  case Kind::Bytes:
    break;
  }
  QFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size();
}

// Empties `folder` but keeps it: it may be the current folder, which must stay
// the folder the program reads from.
inline void emptyFolder(const QString &folder) {
  for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                           QDir::System | QDir::Hidden)) {
    if (entry.isDir() && !entry.isSymLink())
      QDir(entry.filePath()).removeRecursively();
    else
      QFile::remove(entry.filePath());
  }
}

inline QByteArray savedBitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// The file header and information header of a bitmap, pixels at `pixelOffset`.
inline QByteArray bitmapHeader(qint32 width, qint32 height, quint16 bits, quint32 compression,
                               quint32 pixelOffset, quint32 infoSize = 40) {
  QByteArray bytes(54, '\0');
  char *b = bytes.data();
  b[0] = 'B';
  b[1] = 'M';
  qToLittleEndian<quint32>(pixelOffset, b + 10);
  qToLittleEndian<quint32>(infoSize, b + 14);
  qToLittleEndian<qint32>(width, b + 18);
  qToLittleEndian<qint32>(height, b + 22);
  qToLittleEndian<quint16>(1, b + 26);
  qToLittleEndian<quint16>(bits, b + 28);
  qToLittleEndian<quint32>(compression, b + 30);
  return bytes;
}

// Colour tables and bit-field masks, as the headers above expect them.
inline QByteArray palette(int colours) { return QByteArray(4 * colours, '\x40'); }
inline QByteArray masks(quint32 red, quint32 green, quint32 blue) {
  QByteArray bytes(12, '\0');
  qToLittleEndian<quint32>(red, bytes.data());
  qToLittleEndian<quint32>(green, bytes.data() + 4);
  qToLittleEndian<quint32>(blue, bytes.data() + 8);
  return bytes;
}

// Run-length coded rows of `width` pixels, every pixel given: runs of 255
// pixels at most, an end of line after each row, an end of picture at the end.
inline QByteArray runLengthRows(int width, int height) {
  QByteArray row;
  for (int left = width; left > 0; left -= 255)
    row += QByteArray(1, char(std::min(left, 255))) + '\x11';
  return (row + QByteArray(2, '\0')).repeated(height - 1) + row + QByteArray("\0\1", 2);
}

// A header that claims a picture of width × height with no pixels behind it.
inline QByteArray claiming(qint32 width, qint32 height) {
  QByteArray bytes = savedBitmap(4, 4).left(54);
  qToLittleEndian<qint32>(width, bytes.data() + 18);
  qToLittleEndian<qint32>(height, bytes.data() + 22);
  return bytes;
}

inline std::vector<File> stripFiles() {
  const QByteArray good = savedBitmap(100, 1690);
  const QByteArray pixels24 = good.mid(54);
  return {
      {"empty", ""},
      {"not a picture", "This is no picture at all.\r\n"},
      {"truncated in the header", good.left(30)},
      {"truncated in the pixels", good.left(54 + 300 * 800)},
      {"a header that claims a huge picture", claiming(1 << 30, 1 << 30)},
      {"a header that claims more than its pixels", claiming(8000, 8000)},
      {"a header with a negative width", claiming(-100, 1690)},
      {"a folder of that name", "", Kind::Folder},
      {"a pipe of that name", "", Kind::Pipe},
      {"a link that leads round to itself", "", Kind::LinkLoop},
      {"bit fields claiming 4096 × 8192 in 66 bytes",
       bitmapHeader(4096, 8192, 32, 3, 66) + masks(0xFF0000, 0xFF00, 0xFF)},
      {"bit fields with most pixels missing",
       bitmapHeader(100, 1690, 16, 3, 66) + masks(0xF800, 0x07E0, 0x1F) + QByteArray(1000, '\1')},
      {"run-length coding claiming 8192 × 8192 in a few bytes",
       bitmapHeader(8192, 8192, 8, 1, 54 + 1024) + palette(256) + QByteArray("\0\1", 2)},
      {"run-length coding that ends before its first pixel",
       bitmapHeader(100, 1690, 4, 2, 54 + 64) + palette(16) + QByteArray("\0\1", 2)},
      {"one bit a pixel claiming 8192 × 8192 without its pixels",
       bitmapHeader(8192, 8192, 1, 0, 62) + palette(2)},
      {"more pixels in all than a picture may hold, every one of them there",
       bitmapHeader(8192, 4096, 1, 0, 62) + palette(2) + QByteArray(8192 / 8 * 4096, '\x55')},
      {"run-length coding of 24-bit pixels", bitmapHeader(100, 1690, 24, 1, 54) + pixels24},
      {"a compression the reader does not know", bitmapHeader(100, 1690, 24, 4, 54) + pixels24},
      {"an information header the reader takes for the old form",
       bitmapHeader(100, 1690, 24, 0, 64, 50) + QByteArray(10, '\0') + pixels24},
  };
}

inline std::vector<File> readmes() {
  return {
      {"bytes that are no Shift-JIS",
       QByteArray("\xFF\x80\xA0\x82\r\n\xFD\xFE\x85\x40").repeated(50)},
      {"NUL bytes and control codes", QByteArray("\0\x1A\x1B\x7F\t\x0C", 6).repeated(100)},
      {"a line far longer than a line may show", QByteArray(300000, 'x')},
      {"more lines than may show", QByteArray(100005, '\n')},
      {"lone CRs", QByteArray(5000, '\r')},
      {"a folder of that name", "", Kind::Folder},
      {"a pipe of that name", "", Kind::Pipe},
      {"a link that leads round to itself", "", Kind::LinkLoop},
  };
}

} // namespace damaged
