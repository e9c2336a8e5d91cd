#pragma once

#include "windows/small_window.h"

namespace windows {

// The help window on the main window's controls: look-alike buttons and boxes,
// each with a text beside it. They take clicks, the focus and typing, and do
// nothing. Its OK only hides it; its close box unloads it.
class Fsousa : public SmallWindow {
public:
  Fsousa();

  void Command1_Click() override;
};

} // namespace windows
