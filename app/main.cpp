#include <QApplication>

#include "machine/riru.h"
#include "platform/application.h"
#include "platform/controls.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("ZOVI"));
  platform::setUpApplication(application);

  machine::riru mainWindow;
  platform::centreOnScreen(&mainWindow);
  mainWindow.show();
  return application.exec();
}
