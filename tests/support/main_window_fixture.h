#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "machine/main_window.h"
#include "temporary_folder.h"

// A shown main window in a fresh current folder of its own, from which it
// reads its strip pictures and its readme.
class MainWindowTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    openMainWindow();
  }
  void TearDown() override { closeMainWindow(); }

  void openMainWindow() {
    mainWindow = std::make_unique<machine::riru>();
    mainWindow->show();
  }
  // Also unloads the windows it closed.
  void closeMainWindow() {
    mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void activate(QWidget *window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  QPushButton *mainButton(const char *name) const { return mainWindow->controls().button(name); }

  TemporaryCurrentFolder folder;
  std::unique_ptr<machine::riru> mainWindow;
};
