#pragma once

#include <QByteArray>
#include <QImage>

namespace tools {

// 96 dots an inch, as a Windows paint program writes it.
inline constexpr int kPixelsPerMetre = 3780;

// The bytes of a 24-bit uncompressed Windows bitmap of `image`: a 14-byte file
// header, a 40-byte BITMAPINFOHEADER, no colour table, then the rows bottom-up in
// blue-green-red order, each padded to a multiple of 4 bytes.
QByteArray bmp24(const QImage &image);

} // namespace tools
