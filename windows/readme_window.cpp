#include "readme_window.h"

#include <QTimer>

#include "platform/box_text.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "resources/pictures.h"

namespace windows {

using namespace platform;
using K = ControlKind;

namespace {

const WindowDesign kWindow = {"Form1", "Form1", Frame::Sizable,     7755,
                              5310,    true,    pictures::kBirdIcon};

// clang-format off
const ControlDesign kControls[] = {
    // The readme box keeps the toolkit's default font.
    {.name = "Text1", .kind = K::MultiLineTextBox, .place = {0, 0, 7695, 4455}},
    {.name = "Command1", .kind = K::Button, .caption = "閉　じ　る", .place = {2520, 4560, 1455, 615}, .font = bold(14.25), .tabStop = true},
    // Shown only when the readme is too large to show whole.
    {.name = "Label1", .kind = K::Label, .caption = kReadmeCutNotice, .place = {4080, 4560, 3615, 615}, .font = bold(9), .initially = Initially::Hidden},
};
// clang-format on

} // namespace

Form1::Form1(QWidget *mainWindow)
    : SmallWindow(kWindow, kControls), mainWindow_(mainWindow),
      text1_(controls().multiLineTextBox("Text1")), label1_(controls().label("Label1")) {
  Form_Load();
}

Form1::~Form1() = default;

void Form1::Form_Load() {
  reading_ = std::make_unique<ReadmeReading>();
  const FileError error = reading_->open(QString::fromUtf8(kReadmeFile));
  if (error != FileError::None)
    finishReading(error);
  else
    readOn();
}

void Form1::readOn() {
  // A long readme is read a slice at a time from the event loop, so that the
  // main window plays on meanwhile; a short one is read at once.
  constexpr qint64 kSliceMilliseconds = 10;
  if (reading_->readOn(kSliceMilliseconds))
    finishReading(reading_->failed() ? FileError::Other : FileError::None);
  else
    QTimer::singleShot(0, this, &Form1::readOn);
}

bool Form1::loading() const { return reading_ || !boxTextComplete(text1_); }

void Form1::finishReading(FileError error) {
  // Any failure leaves the box empty, even after some lines were read.
  if (error == FileError::None) {
    setBoxText(text1_, reading_->text());
    label1_->setVisible(reading_->cut());
  } else if (error == FileError::NotFound) {
    showMessage(mainWindow_, QStringLiteral("ZOVI.TXTがありません。"));
    if (mainWindow_) {
      mainWindow_->show();
      mainWindow_->raise();
      mainWindow_->activateWindow();
    }
  }
  reading_.reset();
}

void Form1::Command1_Click() { hide(); }

} // namespace windows
