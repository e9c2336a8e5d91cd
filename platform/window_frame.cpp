#include "window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "units.h"

namespace platform {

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
