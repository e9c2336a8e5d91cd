#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace platform {

// The largest picture a picture file may hold; a header that claims more is
// refused before anything is allocated for it.
inline constexpr int kMaxPictureSide = 8192;

// Reads a Windows bitmap file. Empty when the file is missing, is no file, or
// holds no usable picture.
std::optional<QImage> loadPictureFile(const QString &path);

} // namespace platform
