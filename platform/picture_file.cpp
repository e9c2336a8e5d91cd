#include "picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace platform {
namespace {

constexpr qint64 kHeadersSize = 14 + 40;

bool headerIsSane(const QByteArray &header, qint64 fileSize) {
  if (header.size() < kHeadersSize || header[0] != 'B' || header[1] != 'M')
    return false;
  const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
  const quint32 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
  const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
  const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
  const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
  const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
  if (infoSize < 40 || width <= 0 || height == 0 || width > kMaxPictureSide ||
      height > kMaxPictureSide || height < -kMaxPictureSide)
    return false;
  if (bitsPerPixel == 0 || bitsPerPixel > 32)
    return false;
  // The pixels must be in the file; a short file is damaged, not a smaller picture.
  const qint64 rowBytes = (qint64(width) * bitsPerPixel + 31) / 32 * 4;
  const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
  const qint64 pixelBytes = rowBytes * qAbs(qint64(height));
  return pixelOffset >= kHeadersSize && pixelOffset <= fileSize &&
         (compression != 0 || fileSize - pixelOffset >= pixelBytes);
}

} // namespace

std::optional<QImage> loadPictureFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.isFile())
    return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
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
