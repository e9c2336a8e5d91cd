// Strip picture files as a player may leave them beside the program.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "machine/main_window.h"
#include "platform/picture_file.h"
#include "resources/pictures.h"
#include "temporary_folder.h"

namespace {

QByteArray bitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// A header that claims a picture of width × height with no pixels behind it.
QByteArray claiming(qint32 width, qint32 height) {
  QByteArray bytes = bitmap(4, 4).left(54);
  qToLittleEndian<qint32>(width, bytes.data() + 18);
  qToLittleEndian<qint32>(height, bytes.data() + 22);
  return bytes;
}

struct BadFile {
  const char *what;
  QByteArray bytes; // empty with isFolder: a folder of that name
  bool isFolder = false;
};

class StripFiles : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  void place(const QString &name, const BadFile &file) {
    if (file.isFolder) {
      ASSERT_TRUE(QDir(folder.path()).mkdir(name));
      return;
    }
    QFile out(folder.filePath(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.bytes);
  }
  QStringList contents() {
    QStringList list;
    for (const QFileInfo &info :
         QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
      list << info.fileName() + ":" + QString::number(info.size()) + ":" +
                  QString::number(info.lastModified().toMSecsSinceEpoch());
    return list;
  }

  TemporaryCurrentFolder folder;
};

const QByteArray kGood = bitmap(100, 1690);

const BadFile kBadFiles[] = {
    {"empty", ""},
    {"not a picture", "This is no picture at all.\r\n"},
    {"truncated in the header", kGood.left(30)},
    {"truncated in the pixels", kGood.left(54 + 300 * 800)},
    {"a header that claims a huge picture", claiming(1 << 30, 1 << 30)},
    {"a header that claims more than its pixels", claiming(8000, 8000)},
    {"a header with a negative width", claiming(-100, 1690)},
    {"a folder of that name", "", true},
};

TEST_F(StripFiles, DamagedFilesAreRefusedWithoutAllocatingTheirClaims) {
  for (const BadFile &bad : kBadFiles) {
    const QString name = QString("bad%1.bmp").arg(&bad - kBadFiles);
    place(name, bad);
    EXPECT_FALSE(platform::loadPictureFile(folder.filePath(name))) << bad.what;
  }
  EXPECT_FALSE(platform::loadPictureFile(folder.filePath("missing.bmp")));
  place("good.bmp", {"good", kGood});
  std::optional<QImage> good = platform::loadPictureFile(folder.filePath("good.bmp"));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->size(), QSize(100, 1690));
}

TEST_F(StripFiles, TheWindowOpensWithItsBuiltInStripsAndWritesNothing) {
  const QImage builtIn(pictures::kStrip2);
  ASSERT_FALSE(builtIn.isNull());
  for (const BadFile &bad : kBadFiles) {
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    place("r2.bmp", bad);
    const QStringList before = contents();
    {
      machine::riru window;
      window.show();
      const auto *reel = window.controls().picture("Image2");
      EXPECT_EQ(reel->pixmap().toImage().convertToFormat(builtIn.format()), builtIn) << bad.what;
      window.r2sita_Click(); // still plays and judges
      EXPECT_EQ(window.controls().textBox("Text2")->text(), "1-21-1") << bad.what;
    }
    EXPECT_EQ(contents(), before) << bad.what;
  }
}

TEST_F(StripFiles, APictureOfAnotherSizeIsShownUnscaled) {
  place("r3.bmp", {"small", bitmap(60, 700)});
  machine::riru window;
  EXPECT_EQ(window.controls().picture("Image3")->size(), QSize(60, 700));
  window.r3ue_Click();
  EXPECT_EQ(window.controls().textBox("Text2")->text(), "1-1-2");
}

} // namespace
