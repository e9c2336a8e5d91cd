#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/label.h"
#include "platform/text_file.h"
#include "windows/readme_reading.h"
#include "windows/small_window.h"

namespace windows {

// The readme file, read from the current folder each time the readme window loads.
inline constexpr const char *kReadmeFile = "zovi1.txt";
// Shown in the readme window when the readme is too large to show whole.
inline constexpr const char *kReadmeCutNotice =
    "ZOVI.TXTが大きすぎるため、一部だけを表示しています。";

// The readme window: the readme text in a scrolling box. "閉　じ　る" only
// hides it; its close box unloads it.
class Form1 : public SmallWindow {
public:
  // Loads the window, reading the readme; `mainWindow` comes to the front again
  // after the message for a missing readme.
  explicit Form1(QWidget *mainWindow);
  ~Form1() override;

  void Form_Load();
  void Command1_Click() override;

  // While the readme is still being read or going into the box.
  bool loading() const;

private:
  void readOn();
  void finishReading(platform::FileError error);

  QPointer<QWidget> mainWindow_;
  QPlainTextEdit *text1_;                  // the readme box
  platform::Label *label1_;                // the note that the readme is cut
  std::unique_ptr<ReadmeReading> reading_; // while the readme is being read
};

} // namespace windows
