#include <QApplication>

#include "app/program.h"
#include "platform/application.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("ZOVI"));
  platform::setUpApplication(application);

  app::Program program;
  return application.exec();
}
