#pragma once

#include <QPointer>
#include <QWidget>

namespace windows {

// The readme and help windows that the main window opens beside itself. Each
// is loaded at its first opening, shown again as it was after being hidden,
// and brought to the front when already open; its close box unloads it.
// Windows still loaded when this goes are destroyed with it.
class SecondaryWindows {
public:
  explicit SecondaryWindows(QWidget *mainWindow) : mainWindow_(mainWindow) {}
  ~SecondaryWindows();
  SecondaryWindows(const SecondaryWindows &) = delete;
  SecondaryWindows &operator=(const SecondaryWindows &) = delete;

  void showReadme();  // Form1
  void showKaisetu(); // Fkaisetu
  void showSousa();   // Fsousa

  // Loaded windows, or nullptr.
  QWidget *readme() const { return readme_; }
  QWidget *kaisetu() const { return kaisetu_; }
  QWidget *sousa() const { return sousa_; }

  // Closes every loaded window, shown or hidden.
  void closeAll();

private:
  QWidget *mainWindow_;
  QPointer<QWidget> readme_, kaisetu_, sousa_;
};

} // namespace windows
