#include "box_text.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {

// Puts a long text into its box a slice of time at a time, so that every
// window stays responsive while a text of many megabytes goes in. A child of
// its box, it goes with the box, and a new text given to the box stops the
// one still going in.
class BoxFiller : public QObject {
  Q_OBJECT

public:
  explicit BoxFiller(QPlainTextEdit *box) : QObject(box), box_(box) {
    step_.setSingleShot(true);
    step_.setInterval(0);
    connect(&step_, &QTimer::timeout, this, &BoxFiller::appendSlice);
  }

  static BoxFiller *of(const QPlainTextEdit *box) {
    return box->findChild<BoxFiller *>(QString(), Qt::FindDirectChildrenOnly);
  }

  // While a text goes in step by step, the box lets its view run past the end:
  // otherwise it lays out the last page of lines again after every step, only
  // to size its scroll bar.
  void start(const QString &text) {
    box_->setUndoRedoEnabled(false); // a text put in is no edit to undo
    box_->setCenterOnScroll(true);
    box_->clear();
    text_ = text;
    from_ = 0;
    step_.start(); // the first step too comes from the event loop, apart from the caller's work
  }

  void stop() {
    step_.stop();
    text_ = QString();
    from_ = 0;
    box_->setUndoRedoEnabled(true);
    box_->setCenterOnScroll(false);
  }

  bool pending() const { return !text_.isEmpty(); }

private:
  // Each step adds whole lines: the box then lays out only the lines it shows,
  // where a step into the middle of a line would lay that line out again at once.
  void appendSlice() {
    constexpr qint64 kSliceMilliseconds = 5;
    QElapsedTimer slice;
    slice.start();
    QTextCursor end(box_->document());
    do {
      qsizetype to = std::min(text_.size(), from_ + kBoxTextStep);
      if (to < text_.size()) {
        const qsizetype lineEnd = text_.indexOf(QLatin1Char('\n'), to - 1);
        to = lineEnd < 0 ? text_.size() : lineEnd + 1;
      }
      end.movePosition(QTextCursor::End);
      // Lines that go in below the view need no painting: the box would
      // otherwise repaint all it shows after every step.
      QAbstractTextDocumentLayout *layout = box_->document()->documentLayout();
      const bool belowView =
          box_->cursorForPosition(box_->viewport()->rect().bottomLeft()).block().next().isValid();
      {
        const QSignalBlocker quiet(belowView ? layout : nullptr);
        end.insertText(QStringView(text_)
                           .sliced(from_, to - from_)
                           .toString()
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
      }
      if (belowView)
        emit layout->documentSizeChanged(layout->documentSize()); // for the scroll bar
      from_ = to;
    } while (from_ < text_.size() && slice.elapsed() < kSliceMilliseconds);
    if (from_ < text_.size())
      step_.start();
    else
      stop();
  }

  QPlainTextEdit *box_;
  QTimer step_;
  QString text_; // the whole text, while it goes in
  qsizetype from_ = 0;
};

} // namespace

QString boxText(const QPlainTextEdit *box) {
  return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void setBoxText(QPlainTextEdit *box, const QString &text) {
  BoxFiller *filler = BoxFiller::of(box);
  if (text.size() <= kBoxTextAtOnce) {
    if (filler)
      filler->stop(); // a text given before
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return;
  }
  if (!filler)
    filler = new BoxFiller(box);
  filler->start(text);
}

bool boxTextComplete(const QPlainTextEdit *box) {
  const BoxFiller *filler = BoxFiller::of(box);
  return !filler || !filler->pending();
}

} // namespace platform

#include "box_text.moc"
