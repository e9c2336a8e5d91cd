/*
 * Builds shapes as painter paths, paints them through Sheet, and resets or measures pixels of an
 * image. Sheet maps each shape with its one transform, such as one from fitToBox, and only then
 * gives it to the painter, so pen widths are not scaled. It holds the painter by reference, so the
 * painter must outlive it. The pixel helpers work on the image directly, without painter or
 * transform.
 */
#include "tools/painting.h"

#include <QLineF>
#include <QPainterPathStroker>

namespace tools {

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath circlePath(QPointF centre, qreal r) { return ellipsePath(centre, r, r); }

QPainterPath polygonPath(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  // addPolygon leaves the outline open; without this a stroke would lack the last edge.
  path.closeSubpath();
  return path;
}

QPainterPath thickLine(const QPainterPath &centreLine, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The raw outline can overlap itself at joins and crossings; simplified() merges those pieces
  // into one area.
  return stroker.createStroke(centreLine).simplified();
}

QPainterPath thickLine(QPointF from, QPointF to, qreal width) {
  QPainterPath line(from);
  line.lineTo(to);
  return thickLine(line, width);
}

// Base and tip must differ, since the direction is divided by their distance. From (0,0) to (10,0)
// with widths 2 and 4, r is 2 and the shoulder (8,0), so the outline runs (0,1), (8,2), (10,0),
// (8,-2), (0,-1).
QPainterPath feather(QPointF base, QPointF tip, qreal baseWidth, qreal tipWidth) {
  const QLineF axis(base, tip);
  const QPointF along = (tip - base) / axis.length();
  const QPointF across(-along.y(), along.x());
  const qreal r = tipWidth / 2;
  const QPointF shoulder = tip - along * r;
  QPainterPath path(base + across * (baseWidth / 2));
  path.lineTo(shoulder + across * r);
  // Two quarter circles, as cubic curves, round the tip.
  constexpr qreal k = 0.5523;
  path.cubicTo(shoulder + across * r + along * (r * k), tip + across * (r * k), tip);
  path.cubicTo(tip - across * (r * k), shoulder - across * r + along * (r * k),
               shoulder - across * r);
  path.lineTo(base - across * (baseWidth / 2));
  path.closeSubpath();
  return path;
}

// Width and height scale separately, so proportions may change, and neither may be zero in the
// bounds. Bounds (0,0,10,10) with margin 2 in a 24 by 24 box at the origin span 1.7 to 22.3, a
// scale of 2.06. The leftmost factor acts first: move to the origin, scale, move to the target.
QTransform fitToBox(const QRectF &bounds, qreal margin, const QRect &box) {
  constexpr qreal overshoot = 0.3;
  const QRectF target(box.left() + margin - overshoot, box.top() + margin - overshoot,
                      box.width() - 2 * margin + 2 * overshoot,
                      box.height() - 2 * margin + 2 * overshoot);
  const qreal sx = target.width() / bounds.width();
  const qreal sy = target.height() / bounds.height();
  return QTransform::fromTranslate(-bounds.left(), -bounds.top()) * QTransform::fromScale(sx, sy) *
         QTransform::fromTranslate(target.left(), target.top());
}

void clipTo(QImage &image, const QRect &box, QRgb ground) {
  for (int y = 0; y < image.height(); ++y) {
    // The cast needs an image format of 32 bits per pixel.
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (!box.contains(x, y))
        line[x] = ground;
  }
}

// The comparison ignores alpha. The area must lie within the image; if no pixel differs, the
// result is a null rectangle.
QRect boxOfPixelsOtherThan(const QImage &image, QRgb ground, const QRect &area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xffffff) != (ground & 0xffffff))
        box |= QRect(x, y, 1, 1);
  return box;
}

void Sheet::fill(const QPainterPath &path, const QColor &colour) {
  painter_.fillPath(transform_.map(path), colour);
}

void Sheet::stroke(const QPainterPath &path, const QColor &colour, qreal width) {
  painter_.strokePath(transform_.map(path),
                      QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Sheet::line(QPointF from, QPointF to, const QColor &colour, qreal width) {
  QPainterPath path(from);
  path.lineTo(to);
  stroke(path, colour, width);
}

void Sheet::fillWithin(const QPainterPath &path, const QPainterPath &within, const QColor &colour) {
  // Path arithmetic rather than a clip: clipping in the raster engine is not antialiased.
  painter_.fillPath(transform_.map(path).intersected(transform_.map(within)), colour);
}

void Sheet::lineWithin(QPointF from, QPointF to, const QPainterPath &within, const QColor &colour,
                       qreal width) {
  // The ends are mapped before the band is built, so the width stays in picture pixels.
  const QPainterPath band = thickLine(transform_.map(from), transform_.map(to), width);
  painter_.fillPath(band.intersected(transform_.map(within)), colour);
}

} // namespace tools
