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
  // Shows every run of two or more spaces inside a line as a line break.
  void setSpaceRunBreaks(bool on);

private:
  void showCaption();

  QString caption_;
  bool spaceRunBreaks_ = false;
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

  QWidget *widget(const std::string &name) const;
  QPushButton *button(const std::string &name) const;
  Label *label(const std::string &name) const;
  QLineEdit *textBox(const std::string &name) const;
  QPlainTextEdit *multiLineTextBox(const std::string &name) const;
  PictureBox *picture(const std::string &name) const;

private:
  template <class W> W *as(const std::string &name) const;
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

// Puts a window in the middle of its screen.
void centreOnScreen(QWidget *window);

} // namespace platform
