// Loads every damaged strip picture and readme through the windows that read
// them: quiet_streams_tests runs it and checks that it writes nothing at all.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "damaged_files.h"
#include "machine/main_window.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "windows/readme_window.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  platform::setUpApplication(application);
  // The missing readme's message box would wait for its OK.
  platform::setMessageHandler([](const QString &, const QString &) {});
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path()))
    return 2;
  for (const damaged::File &file : damaged::stripFiles()) {
    damaged::emptyFolder(folder.path());
    for (const char *name : {"r1.bmp", "r2.bmp", "r3.bmp"})
      if (!damaged::place(folder.path(), name, file))
        return 2;
    machine::riru window;
    window.r1ue_Click();
    // Painted without being shown: showing a window without a taskbar entry
    // raises it, which the offscreen platform cannot do and says so.
    window.grab();
  }

  std::vector<damaged::File> readmes = damaged::readmes();
  readmes.push_back({"missing", ""});
  for (const damaged::File &file : readmes) {
    damaged::emptyFolder(folder.path());
    if (std::string_view(file.what) != "missing" &&
        !damaged::place(folder.path(), windows::kReadmeFile, file))
      return 2;
    windows::Form1 readme(nullptr);
    readme.show();
    while (readme.loading())
      QCoreApplication::processEvents();
  }
  return 0;
}
