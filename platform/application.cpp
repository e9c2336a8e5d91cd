#include "application.h"

#include <QApplication>
#include <QStyleFactory>

#include "colours.h"
#include "fonts.h"

namespace platform {

void setUpApplication(QApplication &application) {
  installFontSubstitutes();
  if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
    application.setStyle(style);
  application.setPalette(classicPalette());
}

} // namespace platform
