// The yardstick for start-up: a bare Qt Widgets program showing one window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("ZOVI"));
  label.show();
  return application.exec();
}
