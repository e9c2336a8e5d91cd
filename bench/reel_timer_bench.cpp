// Measures how steadily the reel timers tick at the real machine's 35 ms and
// how much processor time three spinning reels take. Run it on a real display
// (or Xvfb), by hand: reel_timer_bench [ticks] [seconds of spinning]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "machine/main_window.h"
#include "platform/application.h"

namespace {
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 300;
  const double spinSeconds = argc > 2 ? std::atof(argv[2]) : 20;

  machine::riru window;
  window.show();
  window.controls().textBox("Text1")->setText("35");

  QElapsedTimer clock;
  std::vector<qint64> stamps;
  platform::Timer &reel1 = window.timer(1);
  reel1.onTick = [&] {
    stamps.push_back(clock.nsecsElapsed());
    window.Timer1_Timer();
    if (int(stamps.size()) == ticks + 1)
      QTimer::singleShot(0, &application, [&] { application.exit(); });
  };
  QTimer::singleShot(500, &window, [&] {
    clock.start();
    window.cmstart_Click();
  });
  application.exec();

  std::vector<double> periods;
  for (std::size_t i = 1; i < stamps.size(); ++i)
    periods.push_back(double(stamps[i] - stamps[i - 1]) / 1e6);
  std::sort(periods.begin(), periods.end());
  auto at = [&](double q) { return periods[std::size_t(q * double(periods.size() - 1))]; };
  std::printf("reel timer at 35 ms over %zu ticks: median %.3f ms, p95 %.3f ms, max %.3f ms\n",
              periods.size(), at(0.5), at(0.95), periods.back());

  // Processor time while the three reels go on spinning.
  reel1.onTick = [&] { window.Timer1_Timer(); };
  const double cpuBefore = cpuSeconds();
  QElapsedTimer wall;
  wall.start();
  QTimer::singleShot(int(spinSeconds * 1000), &application, [&] { application.exit(); });
  application.exec();
  const double cpu = cpuSeconds() - cpuBefore;
  std::printf("three reels spinning %.1f s: %.2f %% of one core\n", double(wall.elapsed()) / 1e3,
              100.0 * cpu / (double(wall.elapsed()) / 1e3));
  return 0;
}
