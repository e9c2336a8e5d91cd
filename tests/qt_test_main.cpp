// Runs GoogleTest inside a QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
