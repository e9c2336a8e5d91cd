#pragma once

#include <QWidget>

#include "design.h"

namespace platform {

// Sets up a top-level window as `design` says: frame, caption, client size,
// taskbar entry and icon.
void applyWindowDesign(QWidget *window, const WindowDesign &design);

// Puts a window in the middle of its screen, frame and all. A window manager
// adds the frame only once the window shows, so a window that has no frame yet
// is centred again the first time it moves with its frame.
void centreOnScreen(QWidget *window);

} // namespace platform
