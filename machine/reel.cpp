#include "reel.h"

#include <cmath>

namespace machine {

void spinTick(Reel &reel) {
  ++reel.koma;
  if (reel.koma >= 22)
    reel.koma = 1;
  reel.top = stripOffset(reel.koma);
  // Frame 21 shows what frame 0 shows; counting on from 0 keeps the strip seamless.
  if (reel.koma == 21)
    reel.koma = 0;
}

void stepDown(Reel &reel) {
  if (reel.koma == 21)
    reel.koma = 0;
  ++reel.koma;
  reel.top = stripOffset(reel.koma);
}

void stepUp(Reel &reel) {
  if (reel.koma == 0)
    reel.koma = 21;
  --reel.koma;
  reel.top = stripOffset(reel.koma);
}

std::int16_t upperRowStop(double top) {
  // nearbyint rounds halves to even in the default rounding mode
  auto frame = std::int16_t(std::nearbyint((top - kStripDesignTop) / kTwipsPerStop));
  if (frame == 0)
    frame = 21;
  return std::int16_t(22 - frame);
}

} // namespace machine
