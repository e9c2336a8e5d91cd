#pragma once

#include <cstdint>

#include "resources/strips.h"

namespace machine {

inline constexpr std::int16_t kTwipsPerStop = strips::kTwipsPerStop;
inline constexpr std::int16_t kStripDesignTop = strips::kDesignTop;

// A reel's place as the main window keeps it: the frame index (0 to 21) and
// the strip offset, the top of its strip picture in twips.
struct Reel {
  std::int16_t koma = 0;
  std::int16_t top = kStripDesignTop;
};

// Strip offset of frame index k: k × 974 − 20280.
constexpr std::int16_t stripOffset(std::int16_t koma) {
  return std::int16_t(koma * kTwipsPerStop + kStripDesignTop);
}

// The three moves; each leaves the new offset in `top` for the picture. The
// upper-row stop goes down by one at a spin tick and a step down (1 is
// followed by 21), up by one at a step up (21 is followed by 1).
void spinTick(Reel &reel);
void stepDown(Reel &reel);
void stepUp(Reel &reel);

// The upper-row stop (1 to 21) of a strip picture whose top stands at `top`
// twips: the nearest stop, halves going to the even one.
std::int16_t upperRowStop(double top);

// The upper-row stop that frame index k shows.
constexpr std::int16_t stopOfFrame(std::int16_t koma) {
  return koma == 0 ? std::int16_t(1) : std::int16_t(22 - koma);
}

} // namespace machine
