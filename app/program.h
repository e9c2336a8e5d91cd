#pragma once

#include <QPointer>
#include <memory>

#include "machine/main_window.h"
#include "windows/notice_window.h"

namespace app {

// The program's windows from start-up on: only the notice window at first;
// its OK loads the main window, which lives until the program ends.
class Program {
public:
  Program();
  ~Program();
  Program(const Program &) = delete;
  Program &operator=(const Program &) = delete;

  // The notice window until its OK, then nullptr.
  windows::Form4 *notice() const { return notice_; }
  // The main window from the notice window's OK on, else nullptr.
  machine::riru *mainWindow() const { return mainWindow_.get(); }

private:
  void showMainWindow();

  QPointer<windows::Form4> notice_;
  std::unique_ptr<machine::riru> mainWindow_;
};

} // namespace app
