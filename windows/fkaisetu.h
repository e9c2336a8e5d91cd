#pragma once

#include <QWidget>

#include "platform/controls.h"

namespace windows {

// The help window on the verdict categories the main window shows, and on the
// limits of the reach-me verdicts. Its OK only hides it; its close box unloads it.
class Fkaisetu : public QWidget {
public:
  Fkaisetu();

  void Command1_Click();

  const platform::Controls &controls() const { return controls_; }

private:
  platform::Controls controls_;
};

} // namespace windows
