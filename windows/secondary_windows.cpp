#include "secondary_windows.h"

#include <QEvent>

#include "windows/categories_help_window.h"
#include "windows/controls_help_window.h"
#include "windows/readme_window.h"

namespace windows {
namespace {

// Forgets a window the moment it closes. Its deletion comes later, from the
// event loop; until then a new opening must load a fresh window, not show the
// one on its way out.
class UnloadWatch : public QObject {
public:
  UnloadWatch(QWidget *window, QPointer<QWidget> &slot) : QObject(window), slot_(slot) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Close) { // these windows never refuse to close
      slot_ = nullptr;
      // The window may outlive the slot while its deletion is pending.
      watched->removeEventFilter(this);
    }
    return false;
  }

private:
  QPointer<QWidget> &slot_;
};

template <class Window, class... Args> void open(QPointer<QWidget> &slot, Args &&...args) {
  if (!slot) {
    QWidget *window = new Window(std::forward<Args>(args)...);
    new UnloadWatch(window, slot);
    slot = window;
  }
  slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
  slot->show();
  slot->raise();
  slot->activateWindow();
}

} // namespace

SecondaryWindows::~SecondaryWindows() {
  for (QWidget *window : {readme_.data(), kaisetu_.data(), sousa_.data()})
    delete window;
}

void SecondaryWindows::showReadme() { open<Form1>(readme_, mainWindow_); }
void SecondaryWindows::showKaisetu() { open<Fkaisetu>(kaisetu_); }
void SecondaryWindows::showSousa() { open<Fsousa>(sousa_); }

void SecondaryWindows::closeAll() {
  for (QWidget *window : {readme_.data(), kaisetu_.data(), sousa_.data()})
    if (window)
      window->close();
}

} // namespace windows
