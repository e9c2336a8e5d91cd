#pragma once

#include "tools/reel_strips.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include "resources/strips.h"

namespace tools {

inline constexpr int kFrameWidth = strips::kFrameWidth;
inline constexpr int kFrameHeight = strips::kFrameHeight;
inline constexpr int kStripFrames = strips::kFrames;

// Where the non-black pixels of each kind lie inside its frame.
QRect symbolBox(zugara kind);

// A colour that occurs in this kind's artwork and in no other kind's.
QRgb signatureColour(zugara kind);

// One frame, 100 x 65, the kind drawn on black.
QImage drawSymbol(zugara kind);

// The picture of reel `reel` (1 to 3): 26 frames stacked from the top, frame f
// showing strip symbol ((f - 2) mod 21) + 1, so that the window can scroll past
// No. 21 into No. 1 without a seam.
QImage drawStrip(int reel);

// The win picture, 100 x 65: the bird on its plaque, on button-face grey.
QImage drawWinPicture();
inline constexpr QRect kWinPlaqueBox{QPoint(8, 4), QPoint(94, 57)};

} // namespace tools
