// The reel strips, the win picture and the icons, as the program finds them.

#include "resources/pictures.h"
#include "tools/reel_strips.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <algorithm>
#include <map>
#include <optional>

namespace {

using tools::zugara;

// Decodes the shipped strip bitmaps with a small reader of its own, cuts them into frames and
// recognises the symbol in a frame by its outline box and its colour. The Strips fixture loads the
// three reels once, and its tests compare bytes, frames and symbols with Qt's reader, the built-in
// copies and the table behind tools::symbolAt. Later tests rest on earlier steps: frame cuts the
// picture, kindShown names what it holds, and rowsAt joins three frames into what a stopped reel
// shows. The win picture and the icons are checked by the same kind of box and colour counts,
// against a grey ground.
constexpr int kWidth = 100;
constexpr int kFrame = 65;
// 26 frames of 65 rows make the 1690 rows of a strip: 21 symbols and five repeats, namely frame 1
// and frames 23 to 26.
constexpr int kFrames = 26;
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);

// A file that cannot be opened is reported, but the caller still goes on, with an empty array.
QByteArray readFile(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

QString shipped(int reel) {
  return QStringLiteral(ZOVI_RESOURCES_DIR "/") + pictures::stripFileName(reel);
}

// Reads a little-endian number by starting at its last byte. The bytes 9A 06 00 00 give 0, 0, 6
// and then 6 * 256 + 154 = 1690. The cast to quint8 keeps a byte above 127 from turning negative
// and spoiling the higher bits.
quint32 le(const QByteArray &bytes, int offset, int size) {
  quint32 value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | quint8(bytes[offset + i]);
  return value;
}

// Our own reading of a 24-bit bottom-up bitmap, so that the layout is checked
// apart from Qt's reader.
QImage decodeBmp24(const QByteArray &bytes) {
  // The sizes are taken from the header as they stand, so the bytes must hold all the rows it
  // promises.
  const int width = int(le(bytes, 18, 4));
  const int height = int(le(bytes, 22, 4));
  const int offset = int(le(bytes, 10, 4));
  // Rows are padded to four bytes: a width of 100 gives 303 / 4 * 4 = 300, and 101 would give 304.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // The file begins with the bottom row, so y = 0 of a strip is read from 54 + 1689 * 300 =
    // 506754, the last 300 bytes. Within a pixel the order is blue, green, red, which is why red
    // comes from the third byte.
    const char *row = bytes.constData() + offset + (height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y,
                     qRgb(quint8(row[3 * x + 2]), quint8(row[3 * x + 1]), quint8(row[3 * x])));
  }
  return image;
}

// Starts from a null rectangle, which adds nothing to a union, so an image that is all ground
// gives back a null box. Alpha is masked off and plays no part.
QRect boxOtherThan(const QImage &image, QRgb ground) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) != (ground & 0xffffff))
        box |= QRect(x, y, 1, 1);
  return box;
}

int count(const QImage &image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
  return n;
}

// Both corners of the box belong to it: (3, 8) to (91, 58) is 89 pixels wide and 51 high.
struct Look {
  QRect box;   // of the non-black pixels, inside the frame
  QRgb colour; // used by this kind alone
};

// The colour here tells kinds apart and need not be the one that fills the symbol. ZORUKA and HANE
// are both filled with yellow, so yellow could not serve for either, and ZORUKA is known by its
// orange instead.
const std::map<zugara, Look> kLooks = {
    {zugara::SEVEN, {QRect(QPoint(3, 8), QPoint(91, 58)), qRgb(239, 35, 101)}},
    {zugara::ZORUKA, {QRect(QPoint(8, 8), QPoint(98, 60)), qRgb(255, 128, 0)}},
    {zugara::HANE, {QRect(QPoint(4, 12), QPoint(91, 51)), qRgb(160, 64, 0)}},
    {zugara::BUDOU, {QRect(QPoint(11, 7), QPoint(93, 56)), qRgb(255, 0, 255)}},
    {zugara::CHERRY, {QRect(QPoint(3, 4), QPoint(97, 59)), qRgb(0, 128, 0)}},
    {zugara::REPLAY, {QRect(QPoint(3, 7), QPoint(97, 57)), qRgb(0, 128, 255)}},
    {zugara::BAR, {QRect(QPoint(6, 11), QPoint(91, 50)), qRgb(192, 0, 64)}},
};

// The kind a frame shows: its box of non-black pixels and its own colour must
// both match, and no other kind's colour may occur.
std::optional<zugara> kindShown(const QImage &frame) {
  const QRect box = boxOtherThan(frame, kBlack);
  std::optional<zugara> found;
  for (const auto &[kind, look] : kLooks) {
    if (count(frame, look.colour) == 0)
      continue;
    // A second kind's colour, or the right colour in the wrong box, gives no answer at all. So
    // does a frame with none of the colours, and an empty answer never equals a symbol.
    if (found || box != look.box)
      return std::nullopt;
    found = kind;
  }
  return found;
}

// Frames count from 1: frame 1 is rows 0 to 64, frame 22 begins at row 1365 and frame 26 ends at
// row 1689.
QImage frame(const QImage &strip, int f) { return strip.copy(0, (f - 1) * kFrame, kWidth, kFrame); }

class Strips : public ::testing::Test {
protected:
  // Runs once before the first test of the suite. GoogleTest makes a new fixture object for each
  // test, so the files and images are static to outlive it, and the tests see them only through
  // const references.
  static void SetUpTestSuite() {
    for (int reel = 1; reel <= 3; ++reel) {
      files_[reel - 1] = readFile(shipped(reel));
      images_[reel - 1] = decodeBmp24(files_[reel - 1]);
    }
  }
  static const QByteArray &file(int reel) { return files_[reel - 1]; }
  static const QImage &image(int reel) { return images_[reel - 1]; }

private:
  static inline QByteArray files_[3];
  static inline QImage images_[3];
};

TEST_F(Strips, AreWindowsBitmapsOfTheExactForm) {
  struct Field {
    int offset, size;
    quint32 value;
    const char *name;
  };
  // The sizes hang together: 1690 rows of 300 bytes are 507000, and the 54 bytes of headers bring
  // the file to 507054. A change of width or height must change all of these.
  const Field fields[] = {
      {2, 4, 507054, "file size"},   {6, 4, 0, "reserved"},           {10, 4, 54, "pixel offset"},
      {14, 4, 40, "header size"},    {18, 4, 100, "width"},           {22, 4, 1690, "height"},
      {26, 2, 1, "planes"},          {28, 2, 24, "bits a pixel"},     {30, 4, 0, "compression"},
      {34, 4, 507000, "image size"}, {38, 4, 3780, "x resolution"},   {42, 4, 3780, "y resolution"},
      {46, 4, 0, "colours used"},    {50, 4, 0, "important colours"},
  };
  for (int reel = 1; reel <= 3; ++reel) {
    SCOPED_TRACE(reel);
    // Must stop the test on a wrong length, because the field reads below index the bytes
    // directly.
    ASSERT_EQ(file(reel).size(), 507054);
    EXPECT_EQ(file(reel).left(2), "BM");
    for (const auto &field : fields)
      EXPECT_EQ(le(file(reel), field.offset, field.size), field.value) << field.name;
  }
}

TEST_F(Strips, QtReadsThemAsWeDo) {
  for (int reel = 1; reel <= 3; ++reel) {
    const QImage read(shipped(reel));
    ASSERT_EQ(read.size(), QSize(kWidth, kFrame * kFrames));
    // Brought to the format decodeBmp24 produces, so that the comparison is about pixels and not
    // about how Qt stores a 24-bit file.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image(reel)) << reel;
  }
}

TEST_F(Strips, BuiltInCopiesEqualTheShippedOnes) {
  for (int reel = 1; reel <= 3; ++reel)
    EXPECT_EQ(readFile(pictures::stripPath(reel)), file(reel)) << reel;
  // The named constants and stripPath must lead to the same pictures, as callers may use either.
  EXPECT_EQ(pictures::stripPath(1), QString(pictures::kStrip1));
  EXPECT_EQ(pictures::stripPath(2), QString(pictures::kStrip2));
  EXPECT_EQ(pictures::stripPath(3), QString(pictures::kStrip3));
}

TEST_F(Strips, EachFrameShowsItsStripSymbol) {
  for (int reel = 1; reel <= 3; ++reel)
    for (int f = 1; f <= kFrames; ++f) {
      // Frame 2 shows symbol No. 1. Adding 21 before the second remainder is for frame 1, where -1
      // % 21 is -1 in C++: it becomes 20 and so No. 21. Frame 22 gives 21 as well, and frames 23
      // to 26 give 1 to 4.
      const int number = ((f - 2) % 21 + 21) % 21 + 1;
      EXPECT_EQ(kindShown(frame(image(reel), f)), tools::symbolAt(reel, number))
          << "reel " << reel << " frame " << f;
    }
}

TEST_F(Strips, WrapAroundFramesRepeatTheirOriginals) {
  for (int reel = 1; reel <= 3; ++reel) {
    // Whole pixels are compared here, not just the kind, so a reel that jumps by a full turn of 21
    // frames looks unchanged.
    EXPECT_EQ(frame(image(reel), 1), frame(image(reel), 22)) << reel;
    for (int f = 23; f <= 26; ++f)
      EXPECT_EQ(frame(image(reel), f), frame(image(reel), f - 21)) << reel << " " << f;
  }
}

TEST_F(Strips, EachKindIsTheSameArtworkEverywhere) {
  std::map<zugara, QImage> first;
  for (int reel = 1; reel <= 3; ++reel)
    for (int f = 1; f <= kFrames; ++f) {
      const QImage shown = frame(image(reel), f);
      // emplace keeps the first picture of a kind and hands it back for later frames to be
      // compared with. A frame that shows no known kind makes value() throw, which fails the test.
      const auto [it, isNew] = first.emplace(kindShown(shown).value(), shown);
      if (!isNew) {
        EXPECT_EQ(shown, it->second) << "reel " << reel << " frame " << f;
      }
    }
  EXPECT_EQ(first.size(), kLooks.size()) << "every kind occurs on the strips";
}

TEST_F(Strips, EachKindHasAColourOfItsOwn) {
  // Enough pixels of it to be seen, not a stray antialiased blend.
  for (int reel = 1; reel <= 3; ++reel)
    for (int f = 2; f <= 22; ++f) {
      const QImage shown = frame(image(reel), f);
      // Frames 2 to 22 cover symbols No. 1 to 21 once each, so f - 1 needs no wrapping here.
      const zugara kind = tools::symbolAt(reel, f - 1);
      for (const auto &[other, look] : kLooks)
        if (other == kind) {
          EXPECT_GE(count(shown, look.colour), 20) << "reel " << reel << " frame " << f;
        } else {
          EXPECT_EQ(count(shown, look.colour), 0) << "reel " << reel << " frame " << f;
        }
    }
}

TEST_F(Strips, EachKindIsFilledWithTheColourItIsKnownBy) {
  // The colour the look names is the one most of its pixels show, the ground aside.
  const std::map<zugara, QRgb> fills = {
      {zugara::SEVEN, qRgb(239, 35, 101)}, {zugara::ZORUKA, qRgb(255, 255, 0)},
      {zugara::HANE, qRgb(255, 255, 0)},   {zugara::BUDOU, qRgb(255, 0, 255)},
      {zugara::CHERRY, qRgb(255, 0, 128)}, {zugara::REPLAY, qRgb(0, 128, 255)},
      {zugara::BAR, qRgb(255, 255, 255)},
  };
  for (int reel = 1; reel <= 3; ++reel)
    for (int f = 2; f <= 22; ++f) {
      const QImage shown = frame(image(reel), f);
      // Counts pixels by colour with alpha and the black ground left out. An all-black frame
      // leaves the map empty, and the check against end() must come before the entry is used.
      std::map<QRgb, int> pixels;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
          if ((shown.pixel(x, y) & 0xffffff) != (kBlack & 0xffffff))
            ++pixels[shown.pixel(x, y) & 0xffffff];
      const auto most = std::max_element(pixels.begin(), pixels.end(),
                                         [](auto &a, auto &b) { return a.second < b.second; });
      ASSERT_NE(most, pixels.end());
      EXPECT_EQ(most->first, fills.at(tools::symbolAt(reel, f - 1)) & 0xffffff)
          << "reel " << reel << " frame " << f;
    }
}

// A reel at upper-row stop k, frame index i = 22 - k, shows frames 23 - i,
// 24 - i and 25 - i in its upper, middle and lower rows.
std::array<std::optional<zugara>, 3> rowsAt(const QImage &strip, int frameIndex) {
  // Index 21 shows frames 2, 3 and 4, and index 0 shows 23, 24 and 25. The index must stay within
  // -1 and 22, or a row would fall outside the 26 frames.
  return {kindShown(frame(strip, 23 - frameIndex)), kindShown(frame(strip, 24 - frameIndex)),
          kindShown(frame(strip, 25 - frameIndex))};
}

TEST_F(Strips, AReelAtStopKShowsSymbolsKToKPlus2) {
  for (int reel = 1; reel <= 3; ++reel)
    for (int k = 1; k <= 21; ++k) {
      // At stop 21 the index is 1 and the frames are 22, 23 and 24. The numbers asked for are then
      // 21, 22 and 23, so symbolAt has to take 22 and 23 as 1 and 2.
      const auto rows = rowsAt(image(reel), 22 - k);
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rows[row], tools::symbolAt(reel, k + row))
            << "reel " << reel << " stop " << k << " row " << row;
    }
}

TEST_F(Strips, StopsAroundTheSeam) {
  using Z = zugara;
  using Rows = std::array<std::optional<zugara>, 3>;
  // The rows are spelled out by hand rather than asked of symbolAt, so the table and the pictures
  // cannot agree on the same mistake here.
  struct Case {
    int frameIndex;
    Rows reel1, reel2, reel3;
  };
  const Case cases[] = {
      // Stop 1, reached both from the top (i = 21) and after a full turn (i = 0).
      {21,
       {Z::SEVEN, Z::CHERRY, Z::ZORUKA},
       {Z::SEVEN, Z::CHERRY, Z::REPLAY},
       {Z::SEVEN, Z::HANE, Z::BUDOU}},
      {0,
       {Z::SEVEN, Z::CHERRY, Z::ZORUKA},
       {Z::SEVEN, Z::CHERRY, Z::REPLAY},
       {Z::SEVEN, Z::HANE, Z::BUDOU}},
      // Stop 21: No. 21, 1, 2.
      {1,
       {Z::REPLAY, Z::SEVEN, Z::CHERRY},
       {Z::HANE, Z::SEVEN, Z::CHERRY},
       {Z::CHERRY, Z::SEVEN, Z::HANE}},
      // Stop 20: No. 20, 21, 1.
      {2,
       {Z::HANE, Z::REPLAY, Z::SEVEN},
       {Z::REPLAY, Z::HANE, Z::SEVEN},
       {Z::REPLAY, Z::CHERRY, Z::SEVEN}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.frameIndex);
    EXPECT_EQ(rowsAt(image(1), c.frameIndex), c.reel1);
    EXPECT_EQ(rowsAt(image(2), c.frameIndex), c.reel2);
    EXPECT_EQ(rowsAt(image(3), c.frameIndex), c.reel3);
  }
}

TEST(WinPicture, IsTheBirdOnItsPlaqueOnGrey) {
  const QByteArray bytes = readFile(pictures::kWin);
  // 100 pixels of three bytes are 300 a row with no padding. The length is settled before the
  // header is read and the rows are decoded.
  ASSERT_EQ(bytes.size(), 54 + 65 * 300);
  EXPECT_EQ(le(bytes, 18, 4), 100u);
  EXPECT_EQ(le(bytes, 22, 4), 65u);
  EXPECT_EQ(le(bytes, 28, 2), 24u);
  const QImage win = decodeBmp24(bytes);
  EXPECT_EQ(QImage(pictures::kWin).convertToFormat(QImage::Format_RGB32), win);
  EXPECT_EQ(boxOtherThan(win, kGrey), QRect(QPoint(8, 4), QPoint(94, 57)));
  EXPECT_GT(count(win, qRgb(255, 128, 64)), 300) << "the orange plaque";
  EXPECT_GT(count(win, qRgb(255, 255, 128)), 300) << "the pale-yellow bird";
  EXPECT_GT(count(win, qRgb(128, 128, 64)), 10) << "its olive beak";
  // Counts near-black pixels, with all three channels below 64, so that the outlines need not be
  // pure black.
  int dark = 0;
  for (int y = 0; y < win.height(); ++y)
    for (int x = 0; x < win.width(); ++x)
      dark +=
          qRed(win.pixel(x, y)) < 64 && qGreen(win.pixel(x, y)) < 64 && qBlue(win.pixel(x, y)) < 64;
  EXPECT_GT(dark, 200) << "black outlines";
}

// Alpha is set to 255 because the icon's pixels are looked up as full 32-bit values, alpha
// included.
QSet<QRgb> rgbOf(const QList<QRgb> &colours) {
  QSet<QRgb> set;
  for (QRgb c : colours)
    set.insert(c | 0xff000000);
  return set;
}

// The rows of `icon` that hold `colour`, as first and last.
std::pair<int, int> rowsHolding(const QImage &icon, QRgb colour) {
  // Rows are scanned from the top, so the first hit fixes `first` and the latest one stays in
  // `last`. A colour that does not occur gives -1 and -1, which the icon test uses to ask whether
  // a colour is there at all.
  int first = -1, last = -1;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (icon.pixel(x, y) == (colour | 0xff000000)) {
        if (first < 0)
          first = y;
        last = y;
      }
  return {first, last};
}

TEST(Icons, Are32By32InTheSixteenStandardColours) {
  const QSet<QRgb> standard =
      rgbOf({qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0), qRgb(0, 0, 128),
             qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
             qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255),
             qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)});
  for (const char *path : {pictures::kBirdIcon, pictures::kBadgeIcon}) {
    SCOPED_TRACE(path);
    const QImage icon(path);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb c = icon.pixel(x, y);
        // Checked before the colour, since a transparent pixel would also miss the set and be
        // reported as a wrong colour.
        ASSERT_EQ(qAlpha(c), 255) << x << "," << y;
        ASSERT_TRUE(standard.contains(c)) << x << "," << y;
      }
    // The badge's box is later measured against this same grey, so the ground has to be exactly
    // it.
    EXPECT_EQ(icon.pixel(0, 0), kGrey | 0xff000000) << "light-grey ground";
  }
}

TEST(Icons, BirdAndBadgeSitWhereTheyShould) {
  const QImage bird(pictures::kBirdIcon);
  EXPECT_EQ(rowsHolding(bird, qRgb(255, 255, 255)), std::make_pair(3, 23)) << "white panel";
  EXPECT_NE(rowsHolding(bird, qRgb(255, 255, 0)).first, -1) << "yellow bird";
  EXPECT_NE(rowsHolding(bird, qRgb(255, 0, 0)).first, -1) << "red wing stripes";
  EXPECT_NE(rowsHolding(bird, qRgb(0, 0, 255)).first, -1) << "blue stripes and mark";

  const QImage badge(pictures::kBadgeIcon);
  const QRect badgeBox = boxOtherThan(badge, kGrey);
  EXPECT_EQ(badgeBox.top(), 5);
  EXPECT_EQ(badgeBox.bottom(), 25) << "the fan hangs one row below the badge";
  // Blue ends two rows and white one row above the bottom of the box, so the lowest row holds
  // neither of them.
  EXPECT_EQ(rowsHolding(badge, qRgb(0, 0, 255)), std::make_pair(6, 23)) << "inside the outline";
  EXPECT_EQ(rowsHolding(badge, qRgb(255, 255, 255)).second, 24) << "the fan";
}

} // namespace
