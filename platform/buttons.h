#pragma once

#include <QPushButton>

namespace platform {

// A push button that the Enter key presses as well as the space bar while it
// has the focus, in every window.
class PushButton : public QPushButton {
public:
  PushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

protected:
  void keyPressEvent(QKeyEvent *event) override;
};

// A push button in the graphical style: a flat face in its own colour (its
// palette's button colour, kept when disabled) inside the classic raised edge,
// sunken while pressed, with the caption and the focus rectangle as the style
// draws them.
class GraphicalButton : public PushButton {
public:
  using PushButton::PushButton;

protected:
  void paintEvent(QPaintEvent *event) override;
};

} // namespace platform
