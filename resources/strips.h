#pragma once

#include <string>

// The reel strip pictures: the files they ship in beside the program and their
// geometry, as the drawing tool makes them and the main window shows them.
namespace strips {

// In pixels.
inline constexpr int kFrameWidth = 100;
inline constexpr int kFrameHeight = 65;
// The 21 stops with the repeats that let a reel turn past stop 21 without a seam.
inline constexpr int kFrames = 26;
inline constexpr int kHeight = kFrameHeight * kFrames; // 1690

// In twips, 15 to a pixel, as the main window places them.
inline constexpr int kWidthTwips = 1500;
inline constexpr int kHeightTwips = 25350;
inline constexpr int kTwipsPerStop = 974; // one twip under a 975-twip frame
inline constexpr int kDesignTop = -20280; // frame index 0: upper-row stop 1

// The file a reel's strip ships in: "r1.bmp", "r2.bmp", "r3.bmp".
inline std::string fileName(int reel) { return "r" + std::to_string(reel) + ".bmp"; }

} // namespace strips
