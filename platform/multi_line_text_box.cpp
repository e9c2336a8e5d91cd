/*
 * Makes Tab leave the text box and catches Ctrl+Tab before the base class sees it.
 */
#include "multi_line_text_box.h"

#include <QKeyEvent>

namespace platform {

MultiLineTextBox::MultiLineTextBox(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent) {
  setTabChangesFocus(true);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
    // insertPlainText would change even a read-only box.
    if (!isReadOnly())
      insertPlainText(QStringLiteral("\t"));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

} // namespace platform
