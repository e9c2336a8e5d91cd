#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <span>
#include <string>

#include "design.h"
#include "label.h"
#include "picture_box.h"

namespace platform {

// The controls of one window, built from its design table, by name.
class Controls {
public:
  // Builds every control of `table` on `client`, stacks them (pictures lowest,
  // then labels and lines, text boxes, buttons on top) and chains the tab stops
  // in the order of `tabOrder`.
  Controls(QWidget *client, std::span<const ControlDesign> table,
           std::span<const char *const> tabOrder = {});

  // Each lookup stops the program, naming the control, when the table has no
  // control of that name or one of another kind.
  QWidget *widget(const std::string &name) const;
  QPushButton *button(const std::string &name) const;
  Label *label(const std::string &name) const;
  QLineEdit *textBox(const std::string &name) const;
  QPlainTextEdit *multiLineTextBox(const std::string &name) const;
  PictureBox *picture(const std::string &name) const;

private:
  template <class W> W *as(const std::string &name, const char *kind) const;
  std::map<std::string, QWidget *> widgets_;
};

} // namespace platform
