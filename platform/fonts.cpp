#include "fonts.h"

#include <QStringList>

#include "units.h"

namespace platform {

void installFontSubstitutes() {
  QStringList substitutes;
  substitutes << QStringLiteral("IPAPGothic") << QStringLiteral("IPA Pゴシック")
              << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("VL PGothic")
              << QStringLiteral("IPAGothic");
  QFont::insertSubstitutions(QString::fromUtf8(kDesignFontFamily), substitutes);
}

QFont designFont(FontDesign design) {
  QFont font(QString::fromUtf8(kDesignFontFamily));
  font.setPixelSize(fontPixelSize(design.points));
  font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

} // namespace platform
