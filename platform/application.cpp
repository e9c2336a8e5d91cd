#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "colours.h"
#include "fonts.h"

namespace platform {

void setUpApplication(QApplication &application) {
  installFontSubstitutes();
  if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
    application.setStyle(style);
  application.setPalette(classicPalette());
  // Qt shows the program's name in the title bar of a window whose caption is
  // empty, and would add a display name to every other caption; an empty
  // display name leaves each title bar exactly as its window's caption.
  QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
  installQtTranslation(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installQtTranslation(QApplication &application, const QString &folder) {
  auto *translation = new QTranslator(&application);
  if (!translation->load(QStringLiteral("qtbase_ja"), folder)) {
    delete translation;
    return false;
  }
  return QCoreApplication::installTranslator(translation);
}

} // namespace platform
