#include "timer.h"

namespace platform {

Timer::Timer(QObject *parent) : QObject(parent) {
  // A coarse timer drifts by several milliseconds a tick; the reels need steady steps.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    if (onTick)
      onTick();
  });
}

void Timer::setInterval(int milliseconds) {
  if (milliseconds == interval_)
    return;
  interval_ = milliseconds;
  timer_.stop();
  update();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_)
    return;
  enabled_ = on;
  update();
}

void Timer::update() {
  if (enabled_ && interval_ > 0) {
    if (!timer_.isActive())
      timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

} // namespace platform
