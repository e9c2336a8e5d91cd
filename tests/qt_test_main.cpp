// Runs GoogleTest inside a QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/application.h"

namespace {

// The offscreen platform cannot raise a window, and says so each time one is
// raised or a window without a taskbar entry is shown; a desktop raises it.
// Every other message still goes where Qt sends it.
QtMessageHandler qtHandler = nullptr;
void dropRaiseNotes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (message != QLatin1String("This plugin does not support raise()"))
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(dropRaiseNotes);
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
