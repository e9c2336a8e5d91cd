#pragma once

#include <array>

namespace tools {

// The symbol kinds of the reels.
enum class zugara { SEVEN, ZORUKA, HANE, BUDOU, CHERRY, REPLAY, BAR };

inline constexpr int kStripLength = 21;
inline constexpr int kReelCount = 3;

using ReelStrip = std::array<zugara, kStripLength>;

// The strip of each reel, symbol No. 1 first; No. 21 is followed by No. 1.
// Reel 1 is the left reel, reel 2 the centre, reel 3 the right.
// clang-format off
inline constexpr std::array<ReelStrip, kReelCount> kReelStrips = {{
    {zugara::SEVEN, zugara::CHERRY, zugara::ZORUKA, zugara::HANE, zugara::REPLAY, zugara::BUDOU,
     zugara::HANE, zugara::BAR, zugara::BUDOU, zugara::HANE, zugara::REPLAY, zugara::BAR,
     zugara::CHERRY, zugara::BUDOU, zugara::HANE, zugara::SEVEN, zugara::REPLAY, zugara::BUDOU,
     zugara::ZORUKA, zugara::HANE, zugara::REPLAY},
    {zugara::SEVEN, zugara::CHERRY, zugara::REPLAY, zugara::HANE, zugara::BAR, zugara::CHERRY,
     zugara::REPLAY, zugara::HANE, zugara::CHERRY, zugara::BUDOU, zugara::SEVEN, zugara::REPLAY,
     zugara::HANE, zugara::CHERRY, zugara::ZORUKA, zugara::REPLAY, zugara::HANE, zugara::BUDOU,
     zugara::CHERRY, zugara::REPLAY, zugara::HANE},
    {zugara::SEVEN, zugara::HANE, zugara::BUDOU, zugara::REPLAY, zugara::CHERRY, zugara::HANE,
     zugara::REPLAY, zugara::CHERRY, zugara::ZORUKA, zugara::HANE, zugara::ZORUKA, zugara::REPLAY,
     zugara::CHERRY, zugara::HANE, zugara::BUDOU, zugara::REPLAY, zugara::BAR, zugara::HANE,
     zugara::BUDOU, zugara::REPLAY, zugara::CHERRY},
}};
// clang-format on

// The symbol of strip number `number` (any integer; numbers count on cyclically,
// so 22 is No. 1 and 0 is No. 21) of reel `reel` (1 to 3).
constexpr zugara symbolAt(int reel, int number) {
  int index = ((number - 1) % kStripLength + kStripLength) % kStripLength;
  return kReelStrips[reel - 1][index];
}

} // namespace tools
