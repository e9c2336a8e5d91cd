#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QTransform>

// Small helpers the artwork is drawn with: paths are built in design units and
// drawn through one transform, while pen widths stay in picture pixels.
namespace tools {

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry);
QPainterPath circlePath(QPointF centre, qreal r);
QPainterPath polygonPath(std::initializer_list<QPointF> points);

// A band of `width` around a centre line, with round ends.
QPainterPath thickLine(const QPainterPath &centreLine, qreal width);
QPainterPath thickLine(QPointF from, QPointF to, qreal width);

// A feather from `base` to `tip`, narrow at the base and rounded at the tip.
QPainterPath feather(QPointF base, QPointF tip, qreal baseWidth, qreal tipWidth);

// Lays `bounds` (design units) grown by `margin` picture pixels onto the pixel
// box, a hair beyond it so that the pixels along its edges are fully covered.
QTransform fitToBox(const QRectF &bounds, qreal margin, const QRect &box);

// Everything outside `box` becomes `ground` again, where antialiasing spilled.
void clipTo(QImage &image, const QRect &box, QRgb ground);

// The smallest rectangle holding every pixel that differs from `ground`.
QRect boxOfPixelsOtherThan(const QImage &image, QRgb ground, const QRect &area);

class Sheet {
public:
  Sheet(QPainter &painter, const QTransform &transform)
      : painter_(painter), transform_(transform) {}

  void fill(const QPainterPath &path, const QColor &colour);
  // Round caps and joins, so that an outline grows a shape evenly.
  void stroke(const QPainterPath &path, const QColor &colour, qreal width);
  void line(QPointF from, QPointF to, const QColor &colour, qreal width);
  // Fills `path` only where it lies inside `within`.
  void fillWithin(const QPainterPath &path, const QPainterPath &within, const QColor &colour);
  void lineWithin(QPointF from, QPointF to, const QPainterPath &within, const QColor &colour,
                  qreal width);

  QPainterPath map(const QPainterPath &path) const { return transform_.map(path); }

private:
  QPainter &painter_;
  QTransform transform_;
};

} // namespace tools
