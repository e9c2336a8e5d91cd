#include "label.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace platform {

void Label::setCaption(const QString &caption) {
  caption_ = caption;
  setAccessibleName(caption);
  showCaption();
}

void Label::setSpaceRunBreaks(bool on) {
  spaceRunBreaks_ = on;
  showCaption();
}

void Label::resizeEvent(QResizeEvent *event) {
  QLabel::resizeEvent(event);
  if (spaceRunBreaks_)
    showCaption(); // where a word would split depends on the width
}

void Label::changeEvent(QEvent *event) {
  QLabel::changeEvent(event);
  if (spaceRunBreaks_ && event->type() == QEvent::FontChange)
    showCaption();
}

void Label::setSpaceColumns(bool on) {
  spaceColumns_ = on;
  update();
}

void Label::paintEvent(QPaintEvent *event) {
  if (!spaceColumns_) {
    QLabel::paintEvent(event);
    return;
  }
  // Three eighths of the font's height: wide enough to part the columns, and
  // narrow enough that rows of figures keep between their rules.
  const qreal space = font().pixelSize() * 0.375;
  const QFontMetricsF metrics(font());
  const QString shown = text();
  // The text in runs of spaces and runs of letters, and its width.
  QList<QString> runs;
  qreal width = 0;
  for (qsizetype from = 0; from < shown.size();) {
    const bool blank = shown[from] == QLatin1Char(' ');
    qsizetype to = from;
    while (to < shown.size() && (shown[to] == QLatin1Char(' ')) == blank)
      ++to;
    runs << shown.sliced(from, to - from);
    width += blank ? space * qreal(to - from) : metrics.horizontalAdvance(runs.last());
    from = to;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setPen(palette().color(foregroundRole()));
  const QRect box = contentsRect();
  qreal left = box.left();
  if (alignment() & Qt::AlignHCenter)
    left += (box.width() - width) / 2;
  else if (alignment() & Qt::AlignRight)
    left += box.width() - width;
  // The tallest letter touches the top of the box, so that the box's last row,
  // on which the next rule lies, stays clear where the letters allow.
  QPointF at(left, box.top() - metrics.tightBoundingRect(shown).top());
  for (const QString &run : runs) {
    if (run.front() == QLatin1Char(' ')) {
      at.rx() += space * qreal(run.size());
    } else {
      painter.drawText(at, run);
      at.rx() += metrics.horizontalAdvance(run);
    }
  }
}

void Label::showCaption() {
  QString shown = caption_;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (spaceRunBreaks_) {
    // Runs at the start or end of a line stay: an indent, or nothing to push down.
    static const QRegularExpression run(QStringLiteral("(?<=[^ \\n]) {2,}(?=[^ \\n])"));
    shown.replace(run, QStringLiteral("\n"));
    breakBeforeSplitWords(shown);
  }
  setText(shown);
}

namespace {

// Where each line starts when a label draws `shown` wrapped at `width`.
std::vector<int> lineStarts(const QString &shown, const QFont &font, int width) {
  QString text = shown;
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  std::vector<int> starts;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    starts.push_back(line.textStart());
  }
  layout.endLayout();
  return starts;
}

} // namespace

int Label::wrapWidth() const {
  int width = contentsRect().width() - 2 * margin();
  if (alignment() & (Qt::AlignLeft | Qt::AlignRight))
    width -= indent() >= 0      ? indent()
             : frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                : 0;
  return width;
}

QStringList Label::shownLines() const {
  const QString shown = text();
  std::vector<int> starts = lineStarts(shown, font(), wrapWidth());
  QStringList lines;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const int end = i + 1 < starts.size() ? starts[i + 1] : int(shown.size());
    QString line = shown.sliced(starts[i], end - starts[i]);
    if (line.endsWith(QLatin1Char('\n')))
      line.chop(1);
    lines << line;
  }
  return lines;
}

void Label::breakBeforeSplitWords(QString &shown) const {
  const int width = wrapWidth();
  auto isGap = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n'); };
  for (qsizetype space = 1; space + 1 < shown.size(); ++space) {
    if (shown[space] != QLatin1Char(' ') || isGap(shown[space - 1]) || isGap(shown[space + 1]))
      continue;
    qsizetype end = space + 1;
    while (end < shown.size() && !isGap(shown[end]))
      ++end;
    const std::vector<int> starts = lineStarts(shown, font(), width);
    const bool split = std::any_of(starts.begin(), starts.end(),
                                   [&](int start) { return start > space + 1 && start < end; });
    if (split)
      shown[space] = QLatin1Char('\n');
  }
}

} // namespace platform
