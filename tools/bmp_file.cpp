/*
 * Builds the whole file in memory by appending alone, so the order of the calls is the byte
 * layout. The sizes are worked out first because the headers state them ahead of the pixels.
 */
#include "tools/bmp_file.h"

#include <cstdint>

namespace tools {
namespace {

// Shifts and masks put the low byte first whatever the byte order of the machine: 24 becomes 18 00
// in hex.
void put16(QByteArray &out, std::uint16_t value) {
  out.append(char(value & 0xff));
  out.append(char(value >> 8));
}

void put32(QByteArray &out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.append(char((value >> shift) & 0xff));
}

} // namespace

QByteArray bmp24(const QImage &image) {
  constexpr std::uint32_t headerBytes = 14 + 40;
  // In this format a scan line is an array of QRgb, which the cast in the row loop relies on.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const auto width = std::uint32_t(rgb.width());
  const auto height = std::uint32_t(rgb.height());
  // Integer division rounds up to a multiple of 4: width 33 has 99 bytes, and 102 / 4 * 4 gives
  // 100, so one pad byte.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t imageBytes = rowBytes * height;

  QByteArray out;
  out.reserve(int(headerBytes + imageBytes));
  out.append("BM", 2);
  put32(out, headerBytes + imageBytes);
  put32(out, 0); // reserved
  put32(out, headerBytes);

  put32(out, 40);
  put32(out, width);
  put32(out, height); // positive: the first row stored is the bottom one
  put16(out, 1);      // planes
  put16(out, 24);     // bits a pixel
  put32(out, 0);      // BI_RGB
  put32(out, imageBytes);
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  put32(out, 0); // colours used
  put32(out, 0); // important colours

  for (int y = int(height) - 1; y >= 0; --y) {
    const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      out.append(char(qBlue(line[x])));
      out.append(char(qGreen(line[x])));
      out.append(char(qRed(line[x])));
    }
    for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad)
      out.append('\0');
  }
  return out;
}

} // namespace tools
