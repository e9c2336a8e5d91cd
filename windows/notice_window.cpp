#include "notice_window.h"

#include "platform/window_frame.h"
#include "resources/pictures.h"

namespace windows {

using namespace platform;
using K = ControlKind;

namespace {

constexpr DesignColour kTitleBlue = 0x00FF0000;
constexpr DesignColour kWarningRed = 0x000000FF;
constexpr DesignColour kDisclaimerRed = 0x000000C0;

const WindowDesign kWindow = {"Form4", "",    Frame::FixedNoTitle, 5835,
                              3465,    false, pictures::kBadgeIcon};

// clang-format off
// The runs of spaces in the disclaimer are its line breaks at the label's width.
constexpr const char *kDisclaimer = "   データの入力には、細心の注意を払ったつもりですが、  リーチ目等の間違い等による 、実践等における負債、      トラブル等は、、一切責任を負えません。                       自分の責任において、ゾルカを捕獲して下さい。";

const ControlDesign kControls[] = {
    {.name = "Label1", .kind = K::Label, .caption = "ト ル ビ ナ", .place = {480, 240, 4935, 495}, .font = bold(20.25), .fore = kTitleBlue, .back = kTooltipBackground, .align = Align::Centre},
    {.name = "Label5", .kind = K::Label, .caption = "注意！", .place = {840, 1080, 1095, 255}, .font = bold(11.25), .fore = kWarningRed},
    {.name = "Label4", .kind = K::Label, .caption = kDisclaimer, .place = {720, 1440, 4695, 855}, .font = regular(9.75), .fore = kDisclaimerRed, .spaceRunBreaks = true},
    {.name = "Command1", .kind = K::Button, .caption = "Ｏ  Ｋ", .place = {2040, 2640, 1575, 615}, .font = bold(18), .tabStop = true},
};
// clang-format on

} // namespace

Form4::Form4(std::function<void()> showMainWindow)
    : SmallWindow(kWindow, kControls), showMainWindow_(std::move(showMainWindow)) {
  centreOnScreen(this);
}

void Form4::Command1_Click() {
  // The main window shows before this one closes, so that the program is never
  // left without a visible window, which would end it.
  if (showMainWindow_)
    showMainWindow_();
  close();
}

} // namespace windows
