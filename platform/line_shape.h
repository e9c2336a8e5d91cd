#pragma once

#include <QWidget>

namespace platform {

// A line drawn in its palette's text colour. It paints itself rather than
// filling its background, so the toolkit does not count it as opaque and cut
// it out of the pictures that move beneath it: a rectangular repaint of a
// picture is a plain copy, a repaint around a line is not.
class LineShape : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent *event) override;
};

} // namespace platform
