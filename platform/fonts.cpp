#include "fonts.h"

#include <QFontMetricsF>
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
  // The designs measure a half-width space as half the font's height, as the
  // design font draws it: the line breaks that runs of spaces make depend on
  // it. Substitute fonts draw it narrower.
  const qreal space = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
  font.setWordSpacing(font.pixelSize() / 2.0 - space);
  return font;
}

} // namespace platform
