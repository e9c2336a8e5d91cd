/*
 * Fills the whole widget, so its size sets the line's thickness.
 */
#include "line_shape.h"

#include <QPainter>

namespace platform {

void LineShape::paintEvent(QPaintEvent *) {
  QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText));
}

} // namespace platform
