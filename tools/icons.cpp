/*
 * Turns two hand-drawn character grids into 32 x 32 indexed images. Each letter is first looked up
 * as an RGB colour and set in a temporary image, which is then matched pixel by pixel against the
 * sixteen-colour palette. The palette function supplies both the colours to compare with and the
 * colour table of the result, so the indices and the table agree.
 */
#include "tools/icons.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace tools {
namespace {

// Icons this small are drawn pixel by pixel: at 32 x 32 in sixteen colours an
// antialiased path only smears.
using Grid = std::array<const char *, 32>;

// Each colour returned here is also an entry of standardPalette(), so the later matching finds it
// at distance 0 and leaves it unchanged. A new letter with a colour outside that palette would be
// shifted to its nearest entry. The dot is opaque light grey, not transparency.
QRgb colourOf(char c) {
  switch (c) {
  case '.':
    return qRgb(192, 192, 192);
  case 'K':
    return qRgb(0, 0, 0);
  case 'W':
    return qRgb(255, 255, 255);
  case 'Y':
    return qRgb(255, 255, 0);
  case 'O':
    return qRgb(128, 128, 0);
  case 'R':
    return qRgb(255, 0, 0);
  case 'M':
    return qRgb(128, 0, 0);
  case 'B':
    return qRgb(0, 0, 255);
  case 'N':
    return qRgb(0, 0, 128);
  case 'G':
    return qRgb(128, 128, 128);
  }
  // Reached only by a letter without a case, so a typing slip in a grid stops the drawing instead
  // of giving a wrong pixel.
  throw std::invalid_argument("unknown icon colour");
}

QImage fromGrid(const Grid &grid) {
  QImage image(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    // The length is checked before the row is indexed, so a short row throws rather than being
    // read past its end, and a long one is not silently cut.
    if (std::char_traits<char>::length(grid[y]) != 32)
      throw std::logic_error("icon row is not 32 pixels wide");
    for (int x = 0; x < 32; ++x)
      image.setPixel(x, y, colourOf(grid[y][x]));
  }
  return toStandardPalette(image);
}

// clang-format off
const Grid kBird = {
    "................................",
    "................................",
    "................................",
    ".WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.",
    ".WWWWWWWWWWWWWWWKKKKWWWWWWWWWWW.",
    ".WWWWWWWWWWWWWWKYYYYKWWWWWWWWWW.",
    ".WWWWWWWWWWWWWKYYYKYOKWWWWWWWWW.",
    ".WWWWWWWWWWWWWKYYYYYOOKWWWWWWWW.",
    ".WWKKKKWWWWWWWKYYYYYKKWWWKKKKWW.",
    ".WKRRRYKKKKKKKKYYYYKKKKKKYRRRKW.",
    ".KRRRRYYYYYYYYYYYYYYYYYYYYRRRRK.",
    ".KWRRRYYYYYYKYYYYYYKYYYYYYRRRWK.",
    ".KWWWWYKYYKYKYYYYYYKYKYYKYWWWWK.",
    ".KWWWWYKYYKYKYYBBYYKYKYYKYWWWWK.",
    ".KBBBBYKYYKYYYBBBBYYYKYYKYBBBBK.",
    ".KBBBBYKYYKYYYYBBYYYYKYYKYBBBBK.",
    ".WKBBBKKYYKYYYYYYYYYYKYYKKBBBKW.",
    ".WWKKKWWKKWKYYYYYYYYKWKKWWKKKWW.",
    ".WWWWWWWWWWWKYYYYYYKWWWWWWWWWWW.",
    ".WWWWWWWWWWWWKYYYYKWWWWWWWWWWWW.",
    ".WWWWWWWWWWWWKYYYYKWWWWWWWWWWWW.",
    ".WWWWWWWWWWWKYKKKKYKWWWWWWWWWWW.",
    ".WWWWWWWWWWWKYKWWKYKWWWWWWWWWWW.",
    ".WWWWWWWWWWKYYYKKYYYKWWWWWWWWWW.",
    "...........KKKK..KKKK...........",
    "...........KKKK..KKKK...........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The drawing covers rows 5 to 25 and columns 1 to 30, counted from 0; an edit must keep each row
// at 32 characters.
const Grid kBadge = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........KKKKKKKKKKKK..........",
    ".......KKKBBBBBBBBBBBBKKK.......",
    ".....KKBBBBBBBBBBBBBBBBBBKK.....",
    "....KBBBBBBBBBBBBBBBBBBBBBBK....",
    "...KBBBBBBBBBBBBBBBBBBBBBBBBK...",
    "..KBWWWWWWBBWWWWBBWWBBBWWBWWBK..",
    "..KBBBBBWWBWWBBWWBWWBBBWWBWWBK..",
    ".KBBBBBWWBBWWBBWWBBWWBWWBBWWBBK.",
    ".KBBBBWWBBBWWBBWWBBWWBWWBBWWBBK.",
    ".KBBBWWBBBBWWBBWWBBBWWWBBBWWBBK.",
    ".KBBWWBBBBBWWBBWWBBBWWWBBBWWBBK.",
    ".KBBWWWWWWBBWWWWBBBBBWBBBBWWBBK.",
    ".KBBBBBBBBBBBBBBBBBBBBBBBBBBBBK.",
    "..KBBBBBBBBBBBBBBBBBBBBBBBBBBK..",
    "..KBBBBBBBBKKKKKKKKKKBBBBBBBBK..",
    "...KBBBBBKKWWKWWWWKWWKKBBBBBK...",
    "....KBBBBKWWWKWWWWKWWWKBBBBK....",
    ".....KKBBBKWWWKWWKWWWKBBBKK.....",
    ".......KKKBKWWKWWKWWKBKKK.......",
    "..........KKKWWKKWWKKK..........",
    ".............KKKKKK.............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

} // namespace

// The position in this list is the value stored in an indexed pixel, and it also settles ties in
// the matching, so reordering the entries changes both.
QList<QRgb> standardPalette() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Compares red, green and blue only; the alpha of the source is ignored.
QImage toStandardPalette(const QImage &image) {
  const QList<QRgb> palette = standardPalette();
  QImage indexed(image.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      int best = 0;
      int bestDistance = std::numeric_limits<int>::max();
      for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        // The squared distance is at most 3 * 255 * 255 = 195075, well within an int. For (200,
        // 200, 200) the light grey at index 7 gives 3 * 64 = 192 and wins over white, at 9075.
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the earlier entry wins a tie: (64, 0, 0) is 4096 from both black and
        // dark red, and becomes black.
        if (distance < bestDistance) {
          bestDistance = distance;
          best = i;
        }
      }
      // On an indexed image setPixel takes a colour table index, not a colour.
      indexed.setPixel(x, y, uint(best));
    }
  return indexed;
}

// Nothing is cached: each call builds the image anew, and an exception from a malformed grid
// reaches the caller.
QImage drawBirdIcon() { return fromGrid(kBird); }
QImage drawBadgeIcon() { return fromGrid(kBadge); }

} // namespace tools
