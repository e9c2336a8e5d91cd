#pragma once

#include <cmath>

namespace platform {

// Window places and sizes are designed in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) {
  // nearest pixel, halves away from zero, so that negative places round like positive ones
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

// Fonts are designed in points at 96 dots an inch; the pixel height keeps text
// the size its boxes were laid out for, whatever the screen's own DPI.
inline int fontPixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

} // namespace platform
