#pragma once

#include <QLabel>
#include <QStringList>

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

} // namespace platform
