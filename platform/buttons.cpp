#include "buttons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace platform {

void PushButton::keyPressEvent(QKeyEvent *event) {
  // Both Return and the keypad's Enter; Qt presses a button by them only when
  // it is a dialog's default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void GraphicalButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinButton(&painter, rect(), palette(), sunken, &face);

  QStyleOptionButton label = option;
  label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (sunken)
    label.rect.translate(1, 1); // a pressed caption sinks with its face
  style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    focus.backgroundColor = face.color();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

} // namespace platform
