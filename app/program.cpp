/*
 * Hands the notice window a callback that builds the main window once. The QPointer turns null if
 * the notice is destroyed earlier, so the destructor's delete then gets nullptr.
 */
#include "program.h"

#include "platform/window_frame.h"

namespace app {

Program::Program() : notice_(new windows::Form4([this] { showMainWindow(); })) {
  notice_->show();
  notice_->activateWindow();
}

Program::~Program() { delete notice_.data(); }

void Program::showMainWindow() {
  if (mainWindow_)
    return;
  mainWindow_ = std::make_unique<machine::riru>(); // runs its Form_Load
  platform::centreOnScreen(mainWindow_.get());
  mainWindow_->show();
  mainWindow_->activateWindow();
}

} // namespace app
