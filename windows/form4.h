#pragma once

#include <QWidget>
#include <functional>

#include "platform/controls.h"

namespace windows {

// The notice window of start-up: product title, warning and disclaimer. Its
// OK button closes it for good and hands over to the main window.
class Form4 : public QWidget {
public:
  // `showMainWindow` loads and shows the main window.
  explicit Form4(std::function<void()> showMainWindow);

  void Command1_Click();

  const platform::Controls &controls() const { return controls_; }

private:
  platform::Controls controls_;
  std::function<void()> showMainWindow_;
};

} // namespace windows
