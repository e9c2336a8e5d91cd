// How long the main window stops answering while a very long readme loads.
// readme_stall_bench [megabytes]: writes a readme of that size into a
// temporary current folder, presses Readme, and reports the longest pause of
// the event loop until the whole text is in.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "machine/main_window.h"
#include "platform/application.h"
#include "windows/form1.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  const int megabytes = argc > 1 ? std::atoi(argv[1]) : 30;

  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  const QByteArray line = QByteArray("\x83\x8A\x81\x5B\x83\x60\x96\xDA ").repeated(8) + "\r\n";
  QFile file("zovi1.txt");
  file.open(QIODevice::WriteOnly);
  int lines = 0;
  for (qint64 written = 0; written < qint64(megabytes) << 20; written += line.size(), ++lines)
    file.write(line);
  file.close();

  machine::riru window;
  window.show();
  QElapsedTimer clock, sinceLast;
  qint64 longest = 0, shownAfter = 0;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    longest = std::max(longest, sinceLast.restart());
    auto *readme = static_cast<windows::Form1 *>(window.secondaryWindows().readme());
    // every line and the empty one after the last line end
    if (readme && readme->controls().multiLineTextBox("Text1")->blockCount() == lines + 1)
      application.exit();
  });
  QTimer::singleShot(300, [&] {
    clock.start();
    window.Command9_Click();
    shownAfter = clock.elapsed();
    sinceLast.start();
    heartbeat.start(5);
  });
  application.exec();
  std::printf("%d MB readme: window shown after %lld ms, all text in after %lld ms, "
              "longest pause of the event loop after it showed %lld ms\n",
              megabytes, shownAfter, clock.elapsed(), longest);
  return 0;
}
