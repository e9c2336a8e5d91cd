#include "form1.h"

#include "platform/message_box.h"
#include "platform/text_file.h"
#include "resources/pictures.h"

namespace windows {

using namespace platform;
using K = ControlKind;

namespace {

const WindowDesign kWindow = {"Form1", "Form1", Frame::Sizable,      7755,
                              5310,    true,    pictures::kBirdIcon};

// clang-format off
const ControlDesign kControls[] = {
    // The readme box keeps the toolkit's default font.
    {.name = "Text1", .kind = K::MultiLineTextBox, .place = {0, 0, 7695, 4455}},
    {.name = "Command1", .kind = K::Button, .caption = "閉　じ　る", .place = {2520, 4560, 1455, 615}, .font = bold(14.25), .tabStop = true},
};
// clang-format on

} // namespace

Form1::Form1(QWidget *mainWindow) : mainWindow_(mainWindow), controls_(this, kControls) {
  applyWindowDesign(this, kWindow);
  setAttribute(Qt::WA_DeleteOnClose);
  connect(controls_.button("Command1"), &QPushButton::clicked, this, &Form1::Command1_Click);
  Form_Load();
  controls_.button("Command1")->setFocus();
}

void Form1::Form_Load() {
  // Any failure leaves the box empty, even after some lines were read.
  TextFile file;
  FileError error = file.open(QString::fromUtf8(kReadmeFile));
  QString text;
  while (error == FileError::None && !file.atEnd()) {
    QString line;
    if (!file.readLine(line))
      error = FileError::Other;
    text += line;
    text += QStringLiteral("\r\n");
  }
  file.close();
  if (error == FileError::None) {
    setBoxText(controls_.multiLineTextBox("Text1"), text);
  } else if (error == FileError::NotFound) {
    showMessage(mainWindow_, QStringLiteral("ZOVI.TXTがありません。"));
    if (mainWindow_) {
      mainWindow_->show();
      mainWindow_->raise();
      mainWindow_->activateWindow();
    }
  }
}

void Form1::Command1_Click() { hide(); }

} // namespace windows
