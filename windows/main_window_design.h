#pragma once

#include <span>

#include "platform/design.h"

namespace windows {

// The main window: its own design, every control and the tab order.
const platform::WindowDesign &riruWindow();
std::span<const platform::ControlDesign> riruControls();
std::span<const char *const> riruTabOrder();

} // namespace windows

namespace windows {

// The main window's timers and their design intervals (ms); every one is
// overwritten before its timer is first switched on.
struct TimerDesign {
  const char *name;
  int interval;
};
inline constexpr TimerDesign kRiruTimers[] = {
    {"Timer1", 200}, {"Timer2", 200}, {"Timer3", 450}, {"Timer4", 1200}};

} // namespace windows
