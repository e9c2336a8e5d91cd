#pragma once

#include <functional>

#include "windows/small_window.h"

namespace windows {

// The notice window of start-up: product title, warning and disclaimer. Its
// OK button closes it for good and hands over to the main window.
class Form4 : public SmallWindow {
public:
  // `showMainWindow` loads and shows the main window.
  explicit Form4(std::function<void()> showMainWindow);

  void Command1_Click() override;

private:
  std::function<void()> showMainWindow_;
};

} // namespace windows
