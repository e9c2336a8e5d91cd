#pragma once

#include <QString>

// Where the pictures built into the program live (the zovi_pictures library).
// The reel strips also ship beside the program as "r1.bmp", "r2.bmp" and
// "r3.bmp"; these built-in copies are the design originals.
namespace pictures {

inline constexpr char kStrip1[] = ":/pictures/r1.bmp";
inline constexpr char kStrip2[] = ":/pictures/r2.bmp";
inline constexpr char kStrip3[] = ":/pictures/r3.bmp";
inline constexpr char kWin[] = ":/pictures/win.bmp";
// The main, readme and help windows' icon, and the program's.
inline constexpr char kBirdIcon[] = ":/pictures/bird.png";
// The notice window's icon.
inline constexpr char kBadgeIcon[] = ":/pictures/badge.png";

// The built-in strip of reel `reel` (1 to 3).
QString stripPath(int reel);

// The file name a reel's strip ships under beside the program: "r1.bmp" ...
QString stripFileName(int reel);

} // namespace pictures
