/*
 * Turns the colours stored in the window designs into Qt colours, and supplies the grey palette
 * from which system colours can be taken.
 */
#include "colours.h"

namespace platform {

QColor toQColor(DesignColour colour, const QPalette &palette) {
  switch (colour) {
  case kMenuText:
  case kWindowText:
    return palette.color(QPalette::WindowText);
  case kWindowBackground:
    return palette.color(QPalette::Base);
  case kButtonFace:
    return palette.color(QPalette::Button);
  case kButtonText:
    return palette.color(QPalette::ButtonText);
  case kTooltipBackground:
    return palette.color(QPalette::ToolTipBase);
  default:
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. System colours
    // without a case above land here too.
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
  }
}

QPalette classicPalette() {
  const QColor face(192, 192, 192);
  QPalette palette(Qt::black, face, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160),
                   Qt::black, Qt::white, Qt::white, face);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // Only the disabled group changes, so a switched-off control greys its text and keeps its face.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  return palette;
}

} // namespace platform
