// How long the main window stops answering, and how much memory the program
// takes, while a readme of some size and shape loads, with the automatic loop
// running.
//   readme_stall_bench                    every shape below, each in a process of its own
//   readme_stall_bench SHAPE MEGABYTES    one shape: lines, one-line, line-ends, long-lines, mix
// The readme is written into a temporary current folder (under TMPDIR), so a
// large one needs that much free space there.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

#include "bench/memory.h"
#include "machine/main_window.h"
#include "platform/application.h"
#include "windows/readme_window.h"

namespace {

const QByteArray kLine = QByteArray("\x83\x8A\x81\x5B\x83\x60\x96\xDA ").repeated(8) + "\r\n";
// ASCII, Greek, Cyrillic, box drawing, kanji and half-width kana: the costliest
// text to lay out, as every change of script is a run of its own.
const QByteArray kMixedScripts("a\x83\xBF\x84\x71\x84\x9F\x8E\x9A\xB1");

// The bytes of each shape, one piece after another, until the file is full.
const std::map<QString, std::function<QByteArray(qint64 written)>> kShapes = {
    {"lines", [](qint64) { return kLine.repeated(1000); }},
    {"one-line",
     [](qint64) { return QByteArray("\x83\x8A\x81\x5B\x83\x60\x96\xDA ZOVI ").repeated(5000); }},
    {"line-ends", [](qint64) { return QByteArray(1 << 16, '\n'); }},
    {"long-lines", [](qint64) { return kMixedScripts.repeated(1000) + "\r\n"; }},
    {"mix",
     [](qint64 written) {
       // normal lines, a line of a megabyte, bare line ends of both kinds,
       // bytes that are no Shift-JIS, in turn
       switch (written / (1 << 20) % 4) {
       case 0:
         return kLine.repeated(2000);
       case 1:
         return kMixedScripts.repeated(1 << 16);
       case 2:
         return QByteArray(1 << 15, '\n') + QByteArray(1 << 15, '\r');
       default:
         return QByteArray("\xFF\x82\r\n\x80\xA0").repeated(1 << 12);
       }
     }},
};

int runEveryShape(const QString &self) {
  const std::pair<const char *, int> table[] = {{"lines", 1},       {"lines", 50},
                                                {"one-line", 50},   {"line-ends", 10},
                                                {"long-lines", 50}, {"mix", 50}};
  for (auto [shape, megabytes] : table) {
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(self, {shape, QString::number(megabytes)});
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
      return 1;
  }
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  if (argc < 3)
    return runEveryShape(application.applicationFilePath());
  const QString shape = argv[1];
  const qint64 megabytes = std::atoll(argv[2]);
  if (!kShapes.count(shape)) {
    std::fprintf(stderr, "unknown shape %s\n", argv[1]);
    return 2;
  }

  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  {
    QFile file("zovi1.txt");
    if (!file.open(QIODevice::WriteOnly))
      return 2;
    const qint64 size = megabytes << 20;
    for (qint64 written = 0; written < size;) {
      const QByteArray piece = kShapes.at(shape)(written).left(size - written);
      if (file.write(piece) != piece.size()) {
        std::fprintf(stderr, "cannot write the readme (disk full?)\n");
        return 2;
      }
      written += piece.size();
    }
  }

  machine::riru window;
  window.show();
  window.controls().textBox("Text1")->setText("1");
  window.controls().textBox("Text3")->setText("1");
  window.autostart_Click();

  // The pauses are measured from the press until half a second after the
  // whole text is in, so that the box's painting of it counts too.
  QElapsedTimer clock, sinceLast;
  qint64 longest = 0, shownAfter = 0, allInAfter = -1;
  long peakBefore = 0;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    longest = std::max(longest, sinceLast.restart());
    auto *readme = static_cast<windows::Form1 *>(window.secondaryWindows().readme());
    if (allInAfter < 0 && readme && !readme->loading())
      allInAfter = clock.elapsed();
    if (allInAfter >= 0 && clock.elapsed() > allInAfter + 500)
      application.exit();
  });
  QTimer::singleShot(300, [&] {
    peakBefore = peakKilobytes();
    heartbeat.start(5);
    clock.start();
    sinceLast.start(); // the press itself counts as a pause too
    window.Command9_Click();
    shownAfter = clock.elapsed();
  });
  application.exec();
  auto *readme = static_cast<windows::Form1 *>(window.secondaryWindows().readme());
  const bool cut = readme->controls().label("Label1")->isVisibleTo(readme);
  std::printf("%-10s %5lld MB: window shown after %4lld ms, all in after %6lld ms, longest pause "
              "%3lld ms; peak memory %4ld MB (%ld MB before); %s\n",
              qPrintable(shape), megabytes, shownAfter, allInAfter, longest, peakKilobytes() >> 10,
              peakBefore >> 10, cut ? "shown in part" : "shown whole");
  return 0;
}
