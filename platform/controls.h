#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <span>
#include <string>

#include "design.h"

namespace platform {

// A label whose caption is kept exactly as set (lines joined by "\r\n") and
// shown line by line.
class Label : public QLabel {
public:
  explicit Label(QWidget *parent) : QLabel(parent) {}
  QString caption() const { return caption_; }
  void setCaption(const QString &caption);
  // Shows every run of two or more spaces inside a line as a line break, and a
  // single space where the word after it would otherwise be split across two
  // lines: a word longer than a line then starts on a line of its own.
  void setSpaceRunBreaks(bool on);
  // Shows every space of a one-line text the same width, and the text as high
  // in its box as its letters allow.
  void setSpaceColumns(bool on);
  // The lines in which the label shows its text, and the width it wraps them at.
  QStringList shownLines() const;
  int wrapWidth() const;

protected:
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  void showCaption();
  void breakBeforeSplitWords(QString &shown) const;

  QString caption_;
  bool spaceRunBreaks_ = false;
  bool spaceColumns_ = false;
};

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

// A multi-line text box in which Tab moves the focus on to the next tab stop
// and Ctrl+Tab types a tab.
class MultiLineTextBox : public QPlainTextEdit {
public:
  MultiLineTextBox(const QString &text, QWidget *parent);

protected:
  void keyPressEvent(QKeyEvent *event) override;
};

// A picture control whose vertical place is written and read in twips. The
// toolkit keeps places in whole pixels, so a place reads back to the nearest
// pixel (under 8 twips off).
class PictureBox : public QLabel {
public:
  // `origin` is where the parent stands in the window's client area, in pixels.
  PictureBox(QWidget *parent, QPoint origin);
  void setPicture(const QPixmap &picture);
  int topTwips() const;
  void setTopTwips(int top);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QPoint origin_;
};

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

// The text of a multi-line text box as the toolkit keeps it: its lines joined
// by CR LF.
QString boxText(const QPlainTextEdit *box);
// A text longer than kBoxTextAtOnce characters goes in steps of about
// kBoxTextStep characters, a few at a time from the event loop, so that a
// very long text keeps every window responsive. A step ends at a line end, so
// the caller keeps lines short.
inline constexpr qsizetype kBoxTextAtOnce = 1 << 14;
inline constexpr qsizetype kBoxTextStep = 1 << 12;
void setBoxText(QPlainTextEdit *box, const QString &text);
// False while a text given to setBoxText is still going in.
bool boxTextComplete(const QPlainTextEdit *box);

// Sets up a top-level window as `design` says: frame, caption, client size,
// taskbar entry and icon.
void applyWindowDesign(QWidget *window, const WindowDesign &design);

// Puts a window in the middle of its screen, frame and all. A window manager
// adds the frame only once the window shows, so a window that has no frame yet
// is centred again the first time it moves with its frame.
void centreOnScreen(QWidget *window);

} // namespace platform
