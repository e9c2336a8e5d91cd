#include "controls.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <cassert>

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

void Label::showCaption() {
  QString shown = caption_;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (spaceRunBreaks_) {
    // Runs at the start or end of a line stay: an indent, or nothing to push down.
    static const QRegularExpression run(QStringLiteral("(?<=[^ \\n]) {2,}(?=[^ \\n])"));
    shown.replace(run, QStringLiteral("\n"));
  }
  setText(shown);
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
    auto *button = new QPushButton(caption, client);
    button->setAutoDefault(false);
    if (design.kind == ControlKind::GraphicalButton)
      setColour(button, QPalette::Button, design.back);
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
    label->setCaption(caption);
    widget = label;
    break;
  }
  case ControlKind::TextBox: {
    auto *box = new QLineEdit(caption, client);
    box->setAlignment(alignment(design.align) | Qt::AlignVCenter);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setCursorPosition(0);
    widget = box;
    break;
  }
  case ControlKind::MultiLineTextBox: {
    auto *box = new QPlainTextEdit(caption, client);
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

QWidget *Controls::widget(const std::string &name) const {
  auto it = widgets_.find(name);
  assert(it != widgets_.end() && "no control of that name in the design");
  return it->second;
}

template <class W> W *Controls::as(const std::string &name) const {
  W *typed = dynamic_cast<W *>(widget(name));
  assert(typed && "control is of another kind");
  return typed;
}

QPushButton *Controls::button(const std::string &name) const { return as<QPushButton>(name); }
Label *Controls::label(const std::string &name) const { return as<Label>(name); }
QLineEdit *Controls::textBox(const std::string &name) const { return as<QLineEdit>(name); }
QPlainTextEdit *Controls::multiLineTextBox(const std::string &name) const {
  return as<QPlainTextEdit>(name);
}
PictureBox *Controls::picture(const std::string &name) const { return as<PictureBox>(name); }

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

void centreOnScreen(QWidget *window) {
  QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

} // namespace platform
