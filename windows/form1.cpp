#include "form1.h"

#include <QElapsedTimer>
#include <QTimer>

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

struct Form1::Reading {
  TextFile file;
  QString text;
};

Form1::~Form1() = default;

void Form1::Form_Load() {
  reading_ = std::make_unique<Reading>();
  const FileError error = reading_->file.open(QString::fromUtf8(kReadmeFile));
  if (error != FileError::None)
    finishReading(error);
  else
    readOn();
}

void Form1::readOn() {
  // A readme of many megabytes is read a slice at a time from the event loop,
  // so that the main window plays on meanwhile; a short one is read at once.
  constexpr qint64 kSliceMilliseconds = 20;
  QElapsedTimer slice;
  slice.start();
  while (!reading_->file.atEnd()) {
    QString line;
    if (!reading_->file.readLine(line)) {
      finishReading(FileError::Other);
      return;
    }
    reading_->text += line;
    reading_->text += QStringLiteral("\r\n");
    if (slice.elapsed() >= kSliceMilliseconds) {
      QTimer::singleShot(0, this, &Form1::readOn);
      return;
    }
  }
  finishReading(FileError::None);
}

void Form1::finishReading(FileError error) {
  // Any failure leaves the box empty, even after some lines were read.
  reading_->file.close();
  if (error == FileError::None) {
    setBoxText(controls_.multiLineTextBox("Text1"), reading_->text);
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
