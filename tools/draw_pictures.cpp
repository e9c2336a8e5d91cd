// Draws the reel strip pictures, the win picture and the two window icons.
//
//   draw_pictures [--unchecked] FOLDER
//
// writes r1.bmp, r2.bmp, r3.bmp, win.bmp, bird.png and badge.png into FOLDER.
// Before writing it checks that each symbol fills exactly its box and shows its
// own colour; --unchecked writes anyway and only reports, for work on the artwork.
// Everything is drawn from paths and pixel grids of our own (no font), so the
// pictures come out the same on every machine.

#include "resources/strips.h"
#include "tools/artwork.h"
#include "tools/bmp_file.h"
#include "tools/icons.h"
#include "tools/painting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tools::zugara;

constexpr zugara kAllKinds[] = {zugara::SEVEN,  zugara::ZORUKA, zugara::HANE, zugara::BUDOU,
                                zugara::CHERRY, zugara::REPLAY, zugara::BAR};

int countOf(const QImage &image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
  return count;
}

// The reels are read back by these boxes and colours; a change to the artwork
// that breaks them must stop the build, not ship.
std::vector<std::string> problems() {
  std::vector<std::string> found;
  const QRect frame(0, 0, tools::kFrameWidth, tools::kFrameHeight);
  for (zugara kind : kAllKinds) {
    const QImage image = tools::drawSymbol(kind);
    const QRect box = tools::boxOfPixelsOtherThan(image, qRgb(0, 0, 0), frame);
    if (box != tools::symbolBox(kind))
      found.push_back("symbol " + std::to_string(int(kind)) + " spans columns " +
                      std::to_string(box.left()) + "-" + std::to_string(box.right()) + ", rows " +
                      std::to_string(box.top()) + "-" + std::to_string(box.bottom()));
    for (zugara other : kAllKinds) {
      const int count = countOf(image, tools::signatureColour(other));
      if ((other == kind) != (count > 0))
        found.push_back("symbol " + std::to_string(int(kind)) + " has " + std::to_string(count) +
                        " pixels of the colour of symbol " + std::to_string(int(other)));
    }
  }
  const QImage win = tools::drawWinPicture();
  if (tools::boxOfPixelsOtherThan(win, qRgb(192, 192, 192), frame) != tools::kWinPlaqueBox)
    found.push_back("the win picture's plaque is out of place");
  return found;
}

void write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
    throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray png(const QImage &image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    throw std::runtime_error("cannot encode an icon");
  return bytes;
}

} // namespace

int main(int argc, char **argv) {
  const bool unchecked = argc == 3 && std::string(argv[1]) == "--unchecked";
  if (argc != 2 && !unchecked) {
    std::fprintf(stderr, "usage: draw_pictures [--unchecked] FOLDER\n");
    return 2;
  }
  const char *folderName = argv[argc - 1];
  try {
    const auto found = problems();
    for (const auto &problem : found)
      std::fprintf(stderr, "draw_pictures: %s\n", problem.c_str());
    if (!found.empty() && !unchecked)
      return 1;
    const QDir folder(QString::fromLocal8Bit(folderName));
    if (!folder.mkpath("."))
      throw std::runtime_error("cannot make the folder " + std::string(folderName));
    for (int reel = 1; reel <= tools::kReelCount; ++reel)
      write(folder.filePath(QString::fromStdString(strips::fileName(reel))),
            tools::bmp24(tools::drawStrip(reel)));
    write(folder.filePath("win.bmp"), tools::bmp24(tools::drawWinPicture()));
    write(folder.filePath("bird.png"), png(tools::drawBirdIcon()));
    write(folder.filePath("badge.png"), png(tools::drawBadgeIcon()));
  } catch (const std::exception &error) {
    std::fprintf(stderr, "draw_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
