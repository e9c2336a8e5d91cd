#pragma once

#include <QFont>

namespace platform {

// Every caption is designed in this font.
inline constexpr const char *kDesignFontFamily = "ＭＳ Ｐゴシック";

struct FontDesign {
  double points = 0; // 0: the control keeps the toolkit's default font
  bool bold = false;
};

inline constexpr FontDesign regular(double points) { return {points, false}; }
inline constexpr FontDesign bold(double points) { return {points, true}; }

// Where the design font is missing, a Japanese proportional gothic stands in.
void installFontSubstitutes();

QFont designFont(FontDesign font);

} // namespace platform
