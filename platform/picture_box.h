#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>

namespace platform {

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

} // namespace platform
