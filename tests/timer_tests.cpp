/*
 * Checks that the timer ticks only while it is switched on with an interval above zero, and that
 * neither setting alters the other. The first test inspects the state alone; the second runs the
 * event loop so that onTick fires.
 */
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/timer.h"

using platform::Timer;

TEST(Timer, TicksOnlyWhileOnWithAPositiveInterval) {
  struct Case {
    int interval;
    bool on;
    bool ticking;
  };
  for (Case c : {Case{0, true, false}, Case{-5, true, false}, Case{1, true, true},
                 Case{35, false, false}, Case{35, true, true}}) {
    Timer timer;
    timer.setInterval(c.interval);
    timer.setEnabled(c.on);
    EXPECT_EQ(timer.isTicking(), c.ticking) << c.interval << " " << c.on;
    EXPECT_EQ(timer.isEnabled(), c.on);
    EXPECT_EQ(timer.interval(), c.interval);
  }
}

TEST(Timer, AnIntervalOfZeroNeverTicksAndAPositiveOneResumes) {
  Timer timer;
  int ticks = 0;
  timer.onTick = [&] { ++ticks; };
  timer.setEnabled(true); // interval still 0
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
  timer.setInterval(5);
  EXPECT_TRUE(timer.isTicking());
  QElapsedTimer clock;
  clock.start();
  // The limit of five seconds keeps a timer that never ticks from hanging the test.
  while (ticks < 3 && clock.elapsed() < 5000)
    QTest::qWait(5);
  EXPECT_GE(ticks, 3);
  timer.setInterval(0);
  EXPECT_FALSE(timer.isTicking());
  EXPECT_TRUE(timer.isEnabled()) << "the switch stays on";
  timer.setEnabled(false);
  timer.setInterval(5);
  EXPECT_FALSE(timer.isTicking());
}
