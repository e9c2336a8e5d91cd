#include "picture_file.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "files.h"

namespace platform {
namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kHeadersSize = kFileHeaderSize + 40; // what the check below reads

enum Compression : quint32 { Uncompressed = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3 };

// The fewest bytes of pixel data that can give every pixel of the picture its
// value. A run-length code gives at most 255 pixels in two bytes.
qint64 leastPixelBytes(quint32 compression, qint64 width, qint64 rows, int bitsPerPixel) {
  if (compression == RunLength8 || compression == RunLength4)
    return rows * (width + 254) / 255 * 2;
  return (width * bitsPerPixel + 31) / 32 * 4 * rows; // rows padded to four bytes
}

bool headerIsSane(const QByteArray &header, qint64 fileSize) {
  if (header.size() < kHeadersSize || header[0] != 'B' || header[1] != 'M')
    return false;
  const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
  const quint32 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
  const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
  const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
  const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
  const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
  const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
  const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
  // Only the information headers whose sizes stand where they are read here;
  // the reader takes any other for the old form with 16-bit sizes.
  if (infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124)
    return false;
  const qint64 rows = qAbs(qint64(height));
  if (planes != 1 || width <= 0 || rows == 0 || width > kMaxPictureSide || rows > kMaxPictureSide ||
      width * rows > kMaxPicturePixels)
    return false;
  bool formKnown = false;
  switch (compression) {
  case Uncompressed:
    formKnown = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
                bitsPerPixel == 24 || bitsPerPixel == 32;
    break;
  case RunLength8:
    formKnown = bitsPerPixel == 8;
    break;
  case RunLength4:
    formKnown = bitsPerPixel == 4;
    break;
  case BitFields:
    formKnown = bitsPerPixel == 16 || bitsPerPixel == 32;
    break;
  }
  // The pixels must be in the file; a short file is damaged, not a smaller picture.
  return formKnown && pixelOffset >= kFileHeaderSize + infoSize && pixelOffset <= fileSize &&
         fileSize - pixelOffset >= leastPixelBytes(compression, width, rows, bitsPerPixel);
}

} // namespace

std::optional<QImage> loadPictureFile(const QString &path) {
  QFile file;
  if (openRegularFile(file, path) != FileError::None)
    return std::nullopt;
  if (!headerIsSane(file.peek(kHeadersSize), file.size()))
    return std::nullopt;
  QImageReader reader(&file, "bmp");
  QImage image = reader.read();
  if (image.isNull())
    return std::nullopt;
  return image;
}

} // namespace platform
