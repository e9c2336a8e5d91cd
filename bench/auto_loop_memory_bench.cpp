// Resident memory over an hour's worth of the automatic loop at its fastest,
// compressed: the tick handlers are called directly, as fast as they go.
// auto_loop_memory_bench [ticks]   (offscreen is fine)
#include <QApplication>
#include <cstdio>

#include "bench/memory.h"
#include "machine/main_window.h"
#include "platform/application.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  const long ticks = argc > 1 ? std::atol(argv[1]) : 1000000;

  machine::riru window;
  window.show();
  window.controls().textBox("Text1")->setText("1");
  window.controls().textBox("Text3")->setText("1");
  window.autostart_Click();

  long afterThousand = 0;
  for (long tick = 1; tick <= ticks; ++tick) {
    // Each automatic tick, one tick of every reel timer that is on.
    for (int reel = 1; reel <= 3; ++reel)
      if (window.timer(reel).isEnabled())
        window.timer(reel).onTick();
    window.Timer4_Timer();
    if (tick % 64 == 0)
      QCoreApplication::processEvents(); // let painting and deferred deletes happen
    if (tick == 1000)
      afterThousand = residentKilobytes();
  }
  QCoreApplication::processEvents();
  const long atEnd = residentKilobytes();
  std::printf("ticks %ld: resident after 1000 ticks %ld kB, at the end %ld kB (growth %ld kB), "
              "peak %ld kB\n",
              ticks, afterThousand, atEnd, atEnd - afterThousand, peakKilobytes());
  return 0;
}
