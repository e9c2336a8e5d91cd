/*
 * Starts Qt and runs its event loop. The Program is built after the QApplication, so its windows
 * are destroyed before it.
 */
#include <QApplication>
#include <QIcon>

#include "app/program.h"
#include "platform/application.h"
#include "resources/pictures.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("ZOVI"));
  platform::setUpApplication(application);
  application.setWindowIcon(QIcon(QString::fromLatin1(pictures::kBirdIcon)));

  app::Program program;
  return application.exec();
}
