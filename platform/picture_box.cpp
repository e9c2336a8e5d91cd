#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "units.h"

namespace platform {

PictureBox::PictureBox(QWidget *parent, QPoint origin) : QLabel(parent), origin_(origin) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap &picture) {
  setPixmap(picture);
  resize(picture.size());
}

void PictureBox::paintEvent(QPaintEvent *event) {
  // Only the part that shows: a reel strip is six times taller than its opening.
  QPainter painter(this);
  const QRect part = event->rect();
  painter.drawPixmap(part, pixmap(), part);
}

int PictureBox::topTwips() const { return twips(y() + origin_.y()); }

void PictureBox::setTopTwips(int top) { move(x(), pixels(top) - origin_.y()); }

} // namespace platform
