#pragma once

#include <QPlainTextEdit>

namespace platform {

// A multi-line text box in which Tab moves the focus on to the next tab stop
// and Ctrl+Tab types a tab.
class MultiLineTextBox : public QPlainTextEdit {
public:
  MultiLineTextBox(const QString &text, QWidget *parent);

protected:
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
