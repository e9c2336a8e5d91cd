#include "secondary_windows.h"

namespace windows {

// The windows themselves come with their own designs; until then nothing opens.
void SecondaryWindows::showReadme() {}
void SecondaryWindows::showKaisetu() {}
void SecondaryWindows::showSousa() {}

void SecondaryWindows::closeAll() {
  for (QWidget *window : {readme_.data(), kaisetu_.data(), sousa_.data()})
    if (window)
      window->close();
}

} // namespace windows
