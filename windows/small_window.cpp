/*
 * Builds a window from design tables and passes its button's click to the derived class.
 */
#include "small_window.h"

#include "platform/window_frame.h"

namespace windows {

// controls_ must stay declared before command1_, which is looked up in it.
SmallWindow::SmallWindow(const platform::WindowDesign &window,
                         std::span<const platform::ControlDesign> table,
                         std::span<const char *const> tabOrder)
    : controls_(this, table, tabOrder), command1_(controls_.button("Command1")) {
  platform::applyWindowDesign(this, window);
  // Needs a window created with new; hide() does not delete it.
  setAttribute(Qt::WA_DeleteOnClose);
  // Called when clicked, by then as the window's own.
  connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  command1_->setFocus();
}

} // namespace windows
