#pragma once

#include <QImage>
#include <QList>

namespace tools {

// The sixteen colours of the standard Windows (VGA) palette.
QList<QRgb> standardPalette();

// `image` as an indexed picture with the sixteen standard colours, each pixel
// taking the nearest of them.
QImage toStandardPalette(const QImage &image);

// 32 x 32: the main, readme and help windows' icon, and the program's.
QImage drawBirdIcon();
// 32 x 32: the notice window's icon.
QImage drawBadgeIcon();

} // namespace tools
