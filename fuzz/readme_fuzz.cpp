// Any bytes in "zovi1.txt" must read as lines without a crash or a hang: as
// many lines as the bytes hold line ends (and one more for a last line
// without one), and together the same text as the whole file decoded at once;
// read in parts of a few characters, the same lines.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static QTemporaryDir folder;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString path = folder.filePath("zovi1.txt");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      std::abort();
    file.write(bytes);
  }
  platform::TextFile file;
  if (file.open(path) != platform::FileError::None)
    std::abort();
  QStringList lines;
  while (!file.atEnd()) {
    QString line;
    if (!file.readLine(line))
      std::abort();
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
      std::abort();
    lines << line;
    if (lines.size() > qsizetype(size) + 1)
      std::abort(); // more lines than bytes: the end test never came
  }
  file.close();

  // Read again a few characters at a time: the parts add up to the same lines.
  const qsizetype most = size ? data[0] % 7 + 1 : 1;
  if (file.open(path) != platform::FileError::None)
    std::abort();
  QStringList fromParts;
  QString line;
  while (!file.atEnd()) {
    QString part;
    bool lineEnded = false;
    if (!file.readLinePart(part, most, lineEnded) || part.size() > most)
      std::abort();
    line += part;
    if (lineEnded)
      fromParts << std::exchange(line, QString());
    if (fromParts.size() > qsizetype(size) + 1)
      std::abort();
  }
  if (fromParts != lines || !line.isEmpty() || file.position() != qint64(size))
    std::abort();
  file.close();

  QByteArray normalised = bytes;
  normalised.replace("\r\n", "\n").replace('\r', '\n');
  qsizetype expected = normalised.count('\n');
  if (!normalised.isEmpty() && !normalised.endsWith('\n'))
    ++expected;
  if (lines.size() != expected)
    std::abort();
  // Line ends are never part of a character, so decoding line by line is decoding it all.
  QString whole = platform::decodeShiftJis(normalised);
  if (lines.join(QLatin1Char('\n')) + (normalised.endsWith('\n') ? "\n" : "") != whole)
    std::abort();
  return 0;
}
