/*
 * Describes a help window that shows copies of the main window's controls beside their
 * explanations, and hands the tables to SmallWindow together with an explicit tab order. Only the
 * OK button gets an action here. Control names belong to this window alone and often mean
 * something else in the main window: Text2 is the automatic stop delay here but a hidden box
 * there, and Command5 is a stop button here but a bar of the reel frame there. Code should
 * therefore not look up a control by a name taken from the other window.
 */
#include "controls_help_window.h"

#include <array>

#include "resources/pictures.h"

namespace windows {

using namespace platform;
using K = ControlKind;

namespace {

// In 0x00BBGGRR order the strongest byte, F1, is the blue one. Only Label10 uses this colour.
constexpr DesignColour kSoftBlue = 0x00F17C6B;

// The size leaves a small border round the table below: Label8 ends at 3720 + 3615 = 7335 across,
// and the bottom row at 6840 + 495 = 7335 down, inside 7410 by 7530. Places are left, top, width,
// height, except for Line1, whose four numbers are its two end points, (120,3720) and (7200,3720).
const WindowDesign kWindow = {"Fsousa", "操作法の説明", Frame::FixedDialog, 7410,
                              7530,     false,          pictures::kBirdIcon};

// The buttons and boxes look like the main window's and have no action but OK.
// clang-format off
const ControlDesign kControls[] = {
    // Start and stop buttons.
    {.name = "r1ue", .kind = K::Button, .caption = "Ｓｔａｒｔ", .place = {120, 360, 1575, 525}, .font = regular(20.25), .tabStop = true, .tooltip = "左リールを１コマ上に移動します。"},
    {.name = "r1sita", .kind = K::Button, .caption = "Ｓｔｏｐ", .place = {2400, 360, 1455, 525}, .font = regular(20.25), .tabStop = true, .tooltip = "左リールを１コマ下に移動します。"},
    {.name = "Command5", .kind = K::Button, .caption = "Ｓｔｏｐ", .place = {3960, 360, 1455, 525}, .font = regular(20.25), .tabStop = true, .tooltip = "左リールを１コマ下に移動します。"},
    {.name = "Command6", .kind = K::Button, .caption = "Ｓｔｏｐ", .place = {5520, 360, 1455, 525}, .font = regular(20.25), .tabStop = true, .tooltip = "左リールを１コマ下に移動します。"},
    {.name = "Label2", .kind = K::Label, .caption = "リールがスタートします", .place = {120, 960, 2175, 255}, .font = bold(9.75)},
    {.name = "Label1", .kind = K::Label, .caption = "上にあるリールをストップします。", .place = {2880, 960, 3615, 255}, .font = bold(9.75)},
    {.name = "Label10", .kind = K::Label, .caption = "lt", .place = {120, 1320, 6495, 735}, .font = bold(11.25), .fore = kSoftBlue},

    // Step buttons.
    {.name = "Command4(0)", .kind = K::Button, .caption = "▲", .place = {2520, 2160, 1455, 495}, .font = regular(18), .tabStop = true},
    {.name = "Command4(1)", .kind = K::Button, .caption = "▼", .place = {2520, 2760, 1455, 495}, .font = regular(18), .tabStop = true},
    {.name = "Command4(2)", .kind = K::Button, .caption = "▲", .place = {4080, 2160, 1455, 495}, .font = regular(18), .tabStop = true},
    {.name = "Command4(3)", .kind = K::Button, .caption = "▼", .place = {4080, 2760, 1455, 495}, .font = regular(18), .tabStop = true},
    {.name = "Command4(4)", .kind = K::Button, .caption = "▲", .place = {5640, 2160, 1455, 495}, .font = regular(18), .tabStop = true},
    {.name = "Command4(5)", .kind = K::Button, .caption = "▼", .place = {5640, 2760, 1455, 495}, .font = regular(18), .tabStop = true},
    {.name = "Label12", .kind = K::Label, .caption = "リールを上下に一コマ移動しリーチ目を表示します。", .place = {2520, 3360, 4575, 255}, .font = bold(9.75)},
    {.name = "Line1", .kind = K::Line, .place = {120, 3720, 7200, 3720}},

    // Interval boxes.
    {.name = "Label5", .kind = K::Label, .caption = "リール１コマのスピード", .place = {120, 4080, 2535, 255}, .font = bold(12)},
    {.name = "Text1", .kind = K::TextBox, .caption = "100", .place = {2760, 3960, 855, 420}, .font = bold(15.75), .tabStop = true},
    {.name = "Label8", .kind = K::Label, .caption = "リール１コマが進むスピードです。 実機は、約３５ミリ秒です。         速すぎるとコマ落ちします。  ", .place = {3720, 3960, 3615, 735}, .font = bold(11.25), .spaceRunBreaks = true},
    {.name = "Label7", .kind = K::Label, .caption = "Ａｕｔｏの停止までの時間", .place = {120, 4920, 2655, 375}, .font = bold(12)},
    {.name = "Text2", .kind = K::TextBox, .caption = "1200", .place = {2760, 4800, 855, 435}, .font = bold(15.75), .tabStop = true},
    {.name = "Label9", .kind = K::Label, .caption = "Ａｕｔｏの左、中、右リールを止める時間設定です。（ミリ秒）", .place = {3720, 4800, 3495, 615}, .font = bold(11.25)},

    // Side buttons.
    {.name = "comauto1", .kind = K::Button, .caption = "Ａｕｔｏ Ｓｔａｒｔ", .place = {240, 5400, 1575, 495}, .font = bold(9.75), .tabStop = true},
    {.name = "Label3", .kind = K::Label, .caption = "設定した時間で、スタート、ストップを行い、リーチ目を表示します。", .place = {2040, 5400, 4695, 615}, .font = bold(12)},
    {.name = "Command2", .kind = K::Button, .caption = "Ａｕｔｏ Ｓｔｏｐ", .place = {240, 6120, 1575, 495}, .font = bold(9.75), .tabStop = true},
    {.name = "Label4", .kind = K::Label, .caption = "Ａｕｔｏ動作を停止します。", .place = {2040, 6120, 3375, 495}, .font = bold(14.25)},
    {.name = "Command3", .kind = K::Button, .caption = "終了", .place = {240, 6840, 1575, 495}, .font = bold(12), .tabStop = true},
    {.name = "Label6", .kind = K::Label, .caption = "ソフトを終了します。", .place = {2040, 6840, 3015, 495}, .font = bold(12)},
    {.name = "Command1", .kind = K::Button, .caption = "OK", .place = {5640, 6720, 1575, 615}, .font = bold(14.25), .tabStop = true},
};
// clang-format on

constexpr std::array<const char *, 16> kTabOrder = {
    "Command1",    "comauto1",    "r1ue",        "r1sita",     "Command2",    "Command3",
    "Command5",    "Command6",    "Text1",       "Text2",      "Command4(0)", "Command4(1)",
    "Command4(2)", "Command4(3)", "Command4(4)", "Command4(5)"};

} // namespace

// The tab order differs from the table order: it begins with Command1, the OK button, which the
// table lists last. It names each of the 16 controls marked tabStop, so a control gaining or
// losing that mark needs the same change in kTabOrder, with the exact spelling, index in brackets
// included. The array's size must change too: more names than 16 do not compile, while fewer leave
// null pointers at its end.
Fsousa::Fsousa() : SmallWindow(kWindow, kControls, kTabOrder) {}

// Hiding does not destroy the window or clear its boxes, so it leaves text typed into Text1 or
// Text2 in place.
void Fsousa::Command1_Click() { hide(); }

} // namespace windows
