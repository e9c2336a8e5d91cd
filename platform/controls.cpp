/*
 * Builds a window's controls from its design table and hands them out by name. The constructor
 * passes each entry to build, records the widget under its name, and settles stacking and tab
 * order once all of them exist. The typed getters go through as, which relies on widget for the
 * lookup; an unknown name or a wrong kind ends the program, so callers need no null check. Each
 * widget has the client, or a clip inside it, as its Qt parent and is deleted along with it.
 */
#include "controls.h"

#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "buttons.h"
#include "line_shape.h"
#include "multi_line_text_box.h"
#include "units.h"

namespace platform {

namespace {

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
  // Has to be caught before toQColor, which would read 0xFFFFFFFF as plain white.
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

// The two differ only for a clipped picture. Raising the picture itself would reorder it only
// inside its clip, so stacking uses outer and lookups use control.
struct Built {
  QWidget *control; // the control itself
  QWidget *outer;   // what stands in the client area: the control or its clip
};

// Makes the widget for the entry's kind, then applies what the kinds share: name, place, font,
// tooltip, focus and initial state. The picture and tooltip strings are dereferenced, so an entry
// without one needs an empty string, not a null pointer.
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
      // The back colour of a plain button is ignored.
      button = new PushButton(caption, client);
    }
    // In a dialog, Qt would otherwise let Enter press a button that lacks the focus; PushButton
    // handles Enter for the focused one itself.
    button->setAutoDefault(false);
    widget = button;
    break;
  }
  case ControlKind::Label: {
    auto *label = new Label(client);
    // Without this a child label lets its parent show through, and the back colour would not be
    // painted.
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
    // The cursor starts out behind the text, which would scroll a long caption to its end.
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
    // Qt cuts children off at their parent's edges, so the clip acts as an opening onto a larger
    // picture.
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
    // The design gives places relative to the client, while move counts from the parent. With a
    // clip at pixel (40, 100), a picture designed for (40, -1200) moves to (0, -1300). The place's
    // width and height are not used.
    picture->move(QPoint(pixels(design.place.left), pixels(design.place.top)) - origin);
    picture->setAccessibleName(QString::fromUtf8(design.name));
    widget = picture;
    break;
  }
  case ControlKind::Line: {
    auto *line = new LineShape(client);
    QPalette palette = line->palette();
    // The default has to be replaced here, as toQColor would make the line white.
    palette.setColor(QPalette::WindowText,
                     toQColor(design.fore == kDefaultColour ? kWindowText : design.fore, palette));
    line->setPalette(palette);
    const Place &p = design.place; // (x1, y1, x2, y2)
    // The place holds two end points, not a size. A QRect built from two points includes both, so
    // x from 10 to 50 is 41 pixels wide.
    line->setGeometry(
        QRect(QPoint(pixels(p.left), pixels(p.top)), QPoint(pixels(p.width), pixels(p.height))));
    line->setAccessibleName(QString::fromUtf8(design.name));
    widget = line;
    break;
  }
  }
  widget->setObjectName(QString::fromUtf8(design.name));
  // Pictures and lines have placed themselves above, and reading a line's end point as a size
  // would be wrong.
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
    // A text box's caption is its content, so it does not serve as its accessible name.
    if (!caption.isEmpty() && design.kind != ControlKind::TextBox &&
        design.kind != ControlKind::MultiLineTextBox)
      widget->setAccessibleName(caption);
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  widget->setEnabled(design.initially != Initially::Off);
  // An explicit hide lasts when the window is shown later; a hidden control stays enabled.
  widget->setVisible(design.initially != Initially::Hidden);
  return {widget, outer ? outer : widget};
}

} // namespace

Controls::Controls(QWidget *client, std::span<const ControlDesign> table,
                   std::span<const char *const> tabOrder) {
  std::vector<std::pair<int, QWidget *>> stacking;
  for (const ControlDesign &design : table) {
    Built built = build(client, design);
    // If a name occurs twice, both widgets exist but lookups find the later one.
    widgets_[design.name] = built.control;
    stacking.emplace_back(stackLevel(design.kind), built.outer);
  }
  // Raising in ascending order leaves the highest level on top: picture, button, label are raised
  // as picture, label, button. The stable sort keeps table order within a level, so the later
  // entry lies above.
  std::stable_sort(stacking.begin(), stacking.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (auto &[level, widget] : stacking)
    widget->raise();
  // Each call puts the second widget after the first, so the pairs run front to back. Fewer than
  // two names make no call.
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

// The cast also accepts derived classes, so button returns a GraphicalButton as well. Since stop
// does not return, the result is never null.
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

} // namespace platform
