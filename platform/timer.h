#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// A millisecond timer as the windows use it: an interval and an on/off switch.
// It ticks only while it is on and its interval is positive; an interval of 0
// never ticks. Changing the interval of a running timer starts its count anew.
class Timer : public QObject {
public:
  explicit Timer(QObject *parent = nullptr);

  int interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on);
  // Whether ticks are actually coming.
  bool isTicking() const { return timer_.isActive(); }

  std::function<void()> onTick;

private:
  void update();

  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = false;
};

} // namespace platform
