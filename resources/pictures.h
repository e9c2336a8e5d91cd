#pragma once

namespace resources {

// Pictures built into the program.
inline constexpr const char *kStrip1 = ":/pictures/r1.bmp";
inline constexpr const char *kStrip2 = ":/pictures/r2.bmp";
inline constexpr const char *kStrip3 = ":/pictures/r3.bmp";
inline constexpr const char *kWinPicture = ":/pictures/win.bmp";
inline constexpr const char *kBirdIcon = ":/pictures/bird.png";
inline constexpr const char *kBadgeIcon = ":/pictures/badge.png";

} // namespace resources
