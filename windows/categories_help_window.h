#pragma once

#include "windows/small_window.h"

namespace windows {

// The help window on the verdict categories the main window shows, and on the
// limits of the reach-me verdicts. Its OK only hides it; its close box unloads it.
class Fkaisetu : public SmallWindow {
public:
  Fkaisetu();

  void Command1_Click() override;
};

} // namespace windows
