#pragma once

#include <QPushButton>
#include <QWidget>
#include <span>

#include "platform/controls.h"
#include "platform/design.h"

namespace windows {

// A small window built from its design table, whose button "Command1" runs
// the window's Command1_Click and has the focus when the window opens. The
// window is deleted once it closes.
class SmallWindow : public QWidget {
public:
  virtual void Command1_Click() = 0;

  const platform::Controls &controls() const { return controls_; }

protected:
  SmallWindow(const platform::WindowDesign &window, std::span<const platform::ControlDesign> table,
              std::span<const char *const> tabOrder = {});

private:
  platform::Controls controls_;
  QPushButton *command1_;
};

} // namespace windows
