// Strip picture files as a player may leave them beside the program.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "damaged_files.h"
#include "machine/main_window.h"
#include "platform/picture_file.h"
#include "resources/pictures.h"
#include "temporary_folder.h"

using namespace damaged;

namespace {

// Writes damaged and whole picture files into a temporary folder, then checks what the picture
// reader and the main window make of them. A test first puts its file down with placeFile and only
// afterwards calls the reader or builds the window, which is given no path and must find the file
// by its name, such as r2.bmp. The expected outcome for a damaged file is a refusal from the
// reader and the built-in strip in the window. A folder that could not be made ends the test in
// SetUp, before its body runs.
class StripFiles : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  void placeFile(const QString &name, const File &file) {
    ASSERT_TRUE(place(folder.path(), name, file)) << file.what;
  }
  // Name, size and time of change in milliseconds, so that even a rewrite that leaves the length
  // alone shows up when two lists are compared.
  QStringList contents() {
    QStringList list;
    for (const QFileInfo &info :
         QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
      list << info.fileName() + ":" + QString::number(info.size()) + ":" +
                  QString::number(info.lastModified().toMSecsSinceEpoch());
    return list;
  }

  TemporaryCurrentFolder folder;
};

TEST_F(StripFiles, DamagedFilesAreRefusedWithoutAllocatingTheirClaims) {
  // The list stays in one vector for the whole loop, because the file's number is worked out from
  // the element's address within it.
  const std::vector<File> files = stripFiles();
  for (const File &bad : files) {
    const QString name = QString("bad%1.bmp").arg(&bad - files.data());
    placeFile(name, bad);
    EXPECT_FALSE(platform::loadPictureFile(folder.filePath(name))) << bad.what;
  }
  EXPECT_FALSE(platform::loadPictureFile(folder.filePath("missing.bmp")));
}

// Every form of picture the reader knows still reads when it is whole.
TEST_F(StripFiles, WholePicturesOfEveryFormRead) {
  // A stored row is padded to a multiple of four bytes: 100 pixels of one bit need 13 bytes and
  // take 16, while 8, 16 and 32 bits give 100, 200 and 400 with no padding.
  const auto rows = [](int bytesPerRow) { return QByteArray(bytesPerRow * 1690, '\x5A'); };
  // The last header argument is where the pixels begin: 54 bytes of headers, then four bytes a
  // palette entry (62 for two colours) or twelve bytes of masks (66).
  const File good[] = {
      {"24 bits a pixel, as the strips ship", savedBitmap(100, 1690)},
      {"one bit a pixel", bitmapHeader(100, 1690, 1, 0, 62) + palette(2) + rows(16)},
      {"eight bits a pixel", bitmapHeader(100, 1690, 8, 0, 54 + 1024) + palette(256) + rows(100)},
      {"run-length coding, eight bits",
       bitmapHeader(100, 1690, 8, 1, 54 + 1024) + palette(256) + runLengthRows(100, 1690)},
      {"run-length coding, four bits",
       bitmapHeader(100, 1690, 4, 2, 54 + 64) + palette(16) + runLengthRows(100, 1690)},
      {"bit fields, 16 bits",
       bitmapHeader(100, 1690, 16, 3, 66) + masks(0xF800, 0x07E0, 0x1F) + rows(200)},
      {"bit fields, 32 bits",
       bitmapHeader(100, 1690, 32, 3, 66) + masks(0xFF0000, 0xFF00, 0xFF) + rows(400)},
      {"rows stored from the top down", bitmapHeader(100, -1690, 32, 0, 54) + rows(400)},
  };
  for (const File &file : good) {
    placeFile("good.bmp", file);
    std::optional<QImage> picture = platform::loadPictureFile(folder.filePath("good.bmp"));
    ASSERT_TRUE(picture) << file.what;
    EXPECT_EQ(picture->size(), QSize(100, 1690)) << file.what;
    QFile::remove(folder.filePath("good.bmp"));
  }
}

TEST_F(StripFiles, TheWindowOpensWithItsBuiltInStripsAndWritesNothing) {
  const QImage builtIn(pictures::kStrip2);
  ASSERT_FALSE(builtIn.isNull());
  for (const File &bad : stripFiles()) {
    emptyFolder(folder.path());
    placeFile("r2.bmp", bad);
    // Taken after the damaged file is placed and before the window exists. The inner block
    // destroys the window before the second listing, so anything written on closing would count
    // too.
    const QStringList before = contents();
    {
      machine::riru window;
      window.show();
      const auto *reel = window.controls().picture("Image2");
      EXPECT_EQ(reel->pixmap().toImage().convertToFormat(builtIn.format()), builtIn) << bad.what;
      window.r2sita_Click(); // still plays and judges
      // Reel 2 stands at stop 1, and one step down wraps round to 21.
      EXPECT_EQ(window.controls().textBox("Text2")->text(), "1-21-1") << bad.what;
    }
    EXPECT_EQ(contents(), before) << bad.what;
  }
}

TEST_F(StripFiles, APictureOfAnotherSizeIsShownUnscaled) {
  placeFile("r3.bmp", {"small", savedBitmap(60, 700)});
  machine::riru window;
  // A full strip is 100 by 1690. The smaller picture keeps its own size, and the step below still
  // takes reel 3 from stop 1 to 2.
  EXPECT_EQ(window.controls().picture("Image3")->size(), QSize(60, 700));
  window.r3ue_Click();
  EXPECT_EQ(window.controls().textBox("Text2")->text(), "1-1-2");
}

} // namespace
