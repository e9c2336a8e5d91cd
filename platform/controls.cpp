#include "controls.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <qdrawutil.h>

#include "units.h"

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

void PushButton::keyPressEvent(QKeyEvent *event) {
  // Both Return and the keypad's Enter; Qt presses a button by them only when
  // it is a dialog's default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void GraphicalButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinButton(&painter, rect(), palette(), sunken, &face);

  QStyleOptionButton label = option;
  label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (sunken)
    label.rect.translate(1, 1); // a pressed caption sinks with its face
  style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    focus.backgroundColor = face.color();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

MultiLineTextBox::MultiLineTextBox(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent) {
  setTabChangesFocus(true);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
    if (!isReadOnly())
      insertPlainText(QStringLiteral("\t"));
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

PictureBox::PictureBox(QWidget *parent, QPoint origin) : QLabel(parent), origin_(origin) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap &picture) {
  setPixmap(picture);
  resize(picture.size());
}

void PictureBox::paintEvent(QPaintEvent *event) {
  // Only the part that shows: a reel strip is six times taller than its opening.
  QPainter painter(this);
  const QRect part = event->rect();
  painter.drawPixmap(part, pixmap(), part);
}

int PictureBox::topTwips() const { return twips(y() + origin_.y()); }

void PictureBox::setTopTwips(int top) { move(x(), pixels(top) - origin_.y()); }

namespace {

// A line drawn in its palette's text colour. It paints itself rather than
// filling its background, so the toolkit does not count it as opaque and cut
// it out of the pictures that move beneath it: a rectangular repaint of a
// picture is a plain copy, a repaint around a line is not.
class LineShape : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText));
  }
};

Qt::Alignment alignment(Align align) {
  switch (align) {
  case Align::Centre:
    return Qt::AlignHCenter;
  case Align::Right:
    return Qt::AlignRight;
  case Align::Left:
    break;
  }
  return Qt::AlignLeft;
}

QRect geometry(const Place &place) {
  return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

void setColour(QWidget *widget, QPalette::ColorRole role, DesignColour colour) {
  if (colour == kDefaultColour)
    return;
  QPalette palette = widget->palette();
  palette.setColor(role, toQColor(colour, palette));
  widget->setPalette(palette);
}

// Stacking level of each kind: higher levels lie above lower ones.
int stackLevel(ControlKind kind) {
  switch (kind) {
  case ControlKind::Picture:
    return 0;
  case ControlKind::Label:
  case ControlKind::Line:
    return 1;
  case ControlKind::TextBox:
  case ControlKind::MultiLineTextBox:
    return 2;
  case ControlKind::Button:
  case ControlKind::GraphicalButton:
    return 3;
  }
  return 0;
}

struct Built {
  QWidget *control; // the control itself
  QWidget *outer;   // what stands in the client area: the control or its clip
};

Built build(QWidget *client, const ControlDesign &design) {
  const QString caption = QString::fromUtf8(design.caption);
  QWidget *widget = nullptr;
  QWidget *outer = nullptr;
  switch (design.kind) {
  case ControlKind::Button:
  case ControlKind::GraphicalButton: {
    QPushButton *button = nullptr;
    if (design.kind == ControlKind::GraphicalButton) {
      button = new GraphicalButton(caption, client);
      setColour(button, QPalette::Button, design.back);
    } else {
      button = new PushButton(caption, client);
    }
    button->setAutoDefault(false);
    widget = button;
    break;
  }
  case ControlKind::Label: {
    auto *label = new Label(client);
    label->setAutoFillBackground(true);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment(design.align) | Qt::AlignTop);
    if (design.border) {
      label->setFrameShape(QFrame::Box);
      label->setFrameShadow(QFrame::Plain);
    }
    setColour(label, QPalette::Window, design.back);
    setColour(label, QPalette::WindowText, design.fore);
    label->setSpaceRunBreaks(design.spaceRunBreaks);
    label->setSpaceColumns(design.spaceColumns);
    label->setCaption(caption);
    widget = label;
    break;
  }
  case ControlKind::TextBox: {
    auto *box = new QLineEdit(caption, client);
    box->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
    box->setAlignment(alignment(design.align) | Qt::AlignVCenter);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setCursorPosition(0);
    widget = box;
    break;
  }
  case ControlKind::MultiLineTextBox: {
    auto *box = new MultiLineTextBox(caption, client);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    widget = box;
    break;
  }
  case ControlKind::Picture: {
    QWidget *parent = client;
    if (design.clip.width > 0) {
      parent = new QWidget(client);
      parent->setGeometry(geometry(design.clip));
      parent->setObjectName(QString::fromUtf8(design.name) + QStringLiteral("Clip"));
      outer = parent;
    }
    const QPoint origin = parent == client ? QPoint() : parent->pos();
    auto *picture = new PictureBox(parent, origin);
    if (*design.picture)
      picture->setPicture(QPixmap(QString::fromUtf8(design.picture)));
    picture->move(QPoint(pixels(design.place.left), pixels(design.place.top)) - origin);
    picture->setAccessibleName(QString::fromUtf8(design.name));
    widget = picture;
    break;
  }
  case ControlKind::Line: {
    auto *line = new LineShape(client);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText,
                     toQColor(design.fore == kDefaultColour ? kWindowText : design.fore, palette));
    line->setPalette(palette);
    const Place &p = design.place; // (x1, y1, x2, y2)
    line->setGeometry(
        QRect(QPoint(pixels(p.left), pixels(p.top)), QPoint(pixels(p.width), pixels(p.height))));
    line->setAccessibleName(QString::fromUtf8(design.name));
    widget = line;
    break;
  }
  }
  widget->setObjectName(QString::fromUtf8(design.name));
  if (design.kind != ControlKind::Picture && design.kind != ControlKind::Line)
    widget->setGeometry(geometry(design.place));
  if (design.font.points > 0)
    widget->setFont(designFont(design.font));
  if (*design.tooltip)
    widget->setToolTip(QString::fromUtf8(design.tooltip));
  const bool focusable =
      design.kind == ControlKind::Button || design.kind == ControlKind::GraphicalButton ||
      design.kind == ControlKind::TextBox || design.kind == ControlKind::MultiLineTextBox;
  if (focusable) {
    // Out of the tab order a control still takes the focus when clicked.
    widget->setFocusPolicy(design.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (!caption.isEmpty() && design.kind != ControlKind::TextBox &&
        design.kind != ControlKind::MultiLineTextBox)
      widget->setAccessibleName(caption);
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  widget->setEnabled(design.initially != Initially::Off);
  widget->setVisible(design.initially != Initially::Hidden);
  return {widget, outer ? outer : widget};
}

} // namespace

Controls::Controls(QWidget *client, std::span<const ControlDesign> table,
                   std::span<const char *const> tabOrder) {
  std::vector<std::pair<int, QWidget *>> stacking;
  for (const ControlDesign &design : table) {
    Built built = build(client, design);
    widgets_[design.name] = built.control;
    stacking.emplace_back(stackLevel(design.kind), built.outer);
  }
  std::stable_sort(stacking.begin(), stacking.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (auto &[level, widget] : stacking)
    widget->raise();
  for (std::size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(widget(tabOrder[i - 1]), widget(tabOrder[i]));
}

namespace {

// A name the code asks for that its design table lacks, or a control of
// another kind, is a fault of the program: it stops at once, in every build,
// and says which control.
[[noreturn]] void stop(const std::string &message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

} // namespace

QWidget *Controls::widget(const std::string &name) const {
  auto it = widgets_.find(name);
  if (it == widgets_.end())
    stop("no control named \"" + name + "\" in the design table");
  return it->second;
}

template <class W> W *Controls::as(const std::string &name, const char *kind) const {
  W *typed = dynamic_cast<W *>(widget(name));
  if (!typed)
    stop("the control \"" + name + "\" is not " + kind);
  return typed;
}

QPushButton *Controls::button(const std::string &name) const {
  return as<QPushButton>(name, "a button");
}
Label *Controls::label(const std::string &name) const { return as<Label>(name, "a label"); }
QLineEdit *Controls::textBox(const std::string &name) const {
  return as<QLineEdit>(name, "a text box");
}
QPlainTextEdit *Controls::multiLineTextBox(const std::string &name) const {
  return as<QPlainTextEdit>(name, "a multi-line text box");
}
PictureBox *Controls::picture(const std::string &name) const {
  return as<PictureBox>(name, "a picture");
}

QString boxText(const QPlainTextEdit *box) {
  return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

namespace {

const char *const kTextGeneration = "textGeneration";
const char *const kTextPending = "textPending";

// While a text goes in step by step, the box lets its view run past the end:
// otherwise it lays out the last page of lines again after every step, only
// to size its scroll bar.
void startSteps(QPlainTextEdit *box) {
  box->setProperty(kTextPending, true);
  box->setUndoRedoEnabled(false); // a text put in is no edit to undo
  box->setCenterOnScroll(true);
}

void finishSteps(QPlainTextEdit *box) {
  box->setProperty(kTextPending, false);
  box->setUndoRedoEnabled(true);
  box->setCenterOnScroll(false);
}

// Puts the rest of a long text into its box a slice of time at a time, so that
// every window stays responsive while a text of many megabytes goes in. Each
// step adds whole lines: the box then lays out only the lines it shows, where
// a step into the middle of a line would lay that line out again at once.
void appendInSteps(QPointer<QPlainTextEdit> box, QString text, qsizetype from, int generation) {
  if (!box || box->property(kTextGeneration).toInt() != generation)
    return; // the box is gone, or has been given another text since
  constexpr qint64 kSliceMilliseconds = 5;
  QElapsedTimer slice;
  slice.start();
  QTextCursor end(box->document());
  do {
    qsizetype to = std::min(text.size(), from + kBoxTextStep);
    if (to < text.size()) {
      const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), to - 1);
      to = lineEnd < 0 ? text.size() : lineEnd + 1;
    }
    end.movePosition(QTextCursor::End);
    // Lines that go in below the view need no painting: the box would
    // otherwise repaint all it shows after every step.
    QAbstractTextDocumentLayout *layout = box->document()->documentLayout();
    const bool belowView =
        box->cursorForPosition(box->viewport()->rect().bottomLeft()).block().next().isValid();
    {
      const QSignalBlocker quiet(belowView ? layout : nullptr);
      end.insertText(QStringView(text)
                         .sliced(from, to - from)
                         .toString()
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    if (belowView)
      emit layout->documentSizeChanged(layout->documentSize()); // for the scroll bar
    from = to;
  } while (from < text.size() && slice.elapsed() < kSliceMilliseconds);
  if (from < text.size()) {
    QTimer::singleShot(
        0, box, [box, text, from, generation] { appendInSteps(box, text, from, generation); });
  } else {
    finishSteps(box);
  }
}

} // namespace

void setBoxText(QPlainTextEdit *box, const QString &text) {
  const int generation = box->property(kTextGeneration).toInt() + 1;
  box->setProperty(kTextGeneration, generation);
  if (text.size() <= kBoxTextAtOnce) {
    finishSteps(box); // of a text given before, if any
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return;
  }
  startSteps(box);
  box->clear();
  // The first step too comes from the event loop, apart from the caller's work.
  QTimer::singleShot(0, box, [box = QPointer<QPlainTextEdit>(box), text, generation] {
    appendInSteps(box, text, 0, generation);
  });
}

bool boxTextComplete(const QPlainTextEdit *box) { return !box->property(kTextPending).toBool(); }

void applyWindowDesign(QWidget *window, const WindowDesign &design) {
  window->setObjectName(QString::fromUtf8(design.name));
  window->setWindowTitle(QString::fromUtf8(design.caption));
  window->setAccessibleName(QString::fromUtf8(design.caption));
  // Windows without a taskbar entry are tool windows to the window manager.
  Qt::WindowFlags flags = design.taskbarEntry ? Qt::Window : Qt::Tool;
  switch (design.frame) {
  case Frame::FixedDialog:
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
             Qt::MSWindowsFixedSizeDialogHint;
    window->setFixedSize(pixels(design.clientWidth), pixels(design.clientHeight));
    break;
  case Frame::FixedNoTitle:
    flags |= Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    window->setFixedSize(pixels(design.clientWidth), pixels(design.clientHeight));
    break;
  case Frame::Sizable:
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
             Qt::WindowCloseButtonHint;
    window->resize(pixels(design.clientWidth), pixels(design.clientHeight));
    break;
  }
  window->setWindowFlags(flags);
  // Qt counts a window without a taskbar entry (a tool window) as secondary and
  // would keep running once the last window of the program has closed.
  window->setAttribute(Qt::WA_QuitOnClose, true);
  window->setAutoFillBackground(true);
  if (*design.icon)
    window->setWindowIcon(QIcon(QString::fromUtf8(design.icon)));
}

namespace {

void moveToCentre(QWidget *window) {
  QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

// While the window manager puts a window into its frame, the frame can be read
// at a passing size smaller than the window: only a frame around it counts.
bool hasFrame(const QWidget *window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return frame != client && frame.contains(client);
}

// Centres its window once more when the window manager has framed it. A window
// that never gets a frame (no window manager, or no title bar) stays where it is.
class CentreWithFrame : public QObject {
public:
  explicit CentreWithFrame(QWidget *window) : QObject(window) {
    setObjectName(QStringLiteral("centreWithFrame"));
    window->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *window = static_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();
    const bool framed = (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
                        window->isVisible() && hasFrame(window);
    if (framed)
      moveToCentre(window);
    if (framed || type == QEvent::Hide) {
      window->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

} // namespace

void centreOnScreen(QWidget *window) {
  moveToCentre(window);
  if ((!window->isVisible() || !hasFrame(window)) &&
      !window->findChild<QObject *>(QStringLiteral("centreWithFrame"), Qt::FindDirectChildrenOnly))
    new CentreWithFrame(window);
}

} // namespace platform
