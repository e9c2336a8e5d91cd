#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace platform {

// The largest picture a picture file may hold, along a side and in all (64 MB
// at 32 bits a pixel); a header that claims more is refused before anything
// is allocated for it.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr qint64 kMaxPicturePixels = qint64(1) << 24;

// Reads a Windows bitmap file. Empty when the file is missing, is no file, or
// holds no usable picture: a header that the reader would not take as it is
// read here, or one that claims more pixels than the file holds, in any form
// the reader knows (uncompressed, run-length coded, bit fields).
std::optional<QImage> loadPictureFile(const QString &path);

} // namespace platform
