// Shows the program's small windows side by side, for looking at them:
//   zovi_preview [notice] [readme] [kaisetu] [sousa]   (none given: all four)
// Run it from a folder with the readme to see the readme window filled.
#include <QApplication>
#include <QStringList>

#include "platform/application.h"
#include "windows/categories_help_window.h"
#include "windows/controls_help_window.h"
#include "windows/notice_window.h"
#include "windows/readme_window.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  QStringList wanted = application.arguments().mid(1);
  if (wanted.isEmpty())
    wanted = {"notice", "readme", "kaisetu", "sousa"};

  // Top left corners, so that the windows do not overlap on a 1280 × 1024 screen.
  const QPoint places[] = {{10, 10}, {420, 10}, {10, 520}, {480, 520}};
  int next = 0;
  for (const QString &name : wanted) {
    QWidget *window = nullptr;
    if (name == "notice")
      window = new windows::Form4({});
    else if (name == "readme")
      window = new windows::Form1(nullptr);
    else if (name == "kaisetu")
      window = new windows::Fkaisetu();
    else if (name == "sousa")
      window = new windows::Fsousa();
    if (!window)
      continue;
    window->move(places[next++ % 4]);
    window->show();
  }
  return application.exec();
}
