/*
 * Describes a fixed help window as constant tables and gives them to SmallWindow, adding only the
 * action of the OK button. The rows pair a bordered box at the left with its explanation at the
 * right. The captions carry their own line breaks as runs of spaces, so text, label size and break
 * flag have to be changed together.
 */
#include "categories_help_window.h"

#include "resources/pictures.h"

namespace windows {

using namespace platform;
using K = ControlKind;

namespace {

// Read as 0x00BBGGRR this is blue; in the byte order of QRgb the same digits would be red.
constexpr DesignColour kLimitsBlue = 0x00FF0000;

// The size has to hold the table below: the OK button ends at 5040 + 1575 = 6615 across and 6360 +
// 495 = 6855 down, inside 6810 by 7110.
const WindowDesign kWindow = {"Fkaisetu", "解説用語の説明",   Frame::FixedDialog, 6810, 7110,
                              false,      pictures::kBirdIcon};

// Runs of two or more spaces end the lines of the captions that mark them so.
// clang-format off
constexpr const char *kNote = "リール制御を解析したわけでは、無いので、止まらない目で止まるかもしれません。ご了承ください。        「リーチ目だけど止まらない」の基準は、参考にした リーチ目表に無いものに付けました。 またこの場合、ボーナス成立後の子役を取りこぼした時は、 止まる可能性があります。";

// Places are left, top, width, height. Boxes end at 120 + 2055 = 2175 and explanations start at
// 2280. Label2(5) has two runs of spaces and so three lines; its height of 855 from 3120 ends at
// 3975, just above the next row at 4080. Label1(1) and Label1(2) also contain double spaces but
// leave spaceRunBreaks unset, so there the run is a gap within one line. The indices do not follow
// the rows: Label1(6) stands between Label1(3) and Label1(4).
const ControlDesign kControls[] = {
    {.name = "Label7", .kind = K::Label, .caption = "リーチ目は、３枚がけ、順押し または、挟み撃ちに限ります。        １，２枚がけ 及び、中押し、逆押しは、除きます", .place = {240, 120, 6015, 375}, .font = bold(9.75), .fore = kLimitsBlue, .spaceRunBreaks = true},

    // Category boxes on the left, each with its explanation on the right.
    {.name = "Label1(0)", .kind = K::Label, .caption = "リーチ目 ＢＩＧです。", .place = {120, 720, 2055, 375}, .font = bold(9.75), .back = kTooltipBackground, .border = true},
    {.name = "Label2(0)", .kind = K::Label, .caption = "ＢＩＧのリーチ目です。", .place = {2280, 720, 3495, 375}, .font = bold(9.75)},
    {.name = "Label1(1)", .kind = K::Label, .caption = "リーチ目  ＲＥＧです。", .place = {120, 1320, 2055, 375}, .font = bold(9.75), .back = kTooltipBackground, .border = true},
    {.name = "Label3", .kind = K::Label, .caption = "ＲＥＧのリーチ目です。", .place = {2280, 1320, 3495, 375}, .font = bold(9.75)},
    {.name = "Label1(2)", .kind = K::Label, .caption = "リーチ目  Ｂ＆Ｒです。", .place = {120, 1920, 2055, 375}, .font = bold(9.75), .back = kTooltipBackground, .border = true},
    {.name = "Label2(1)", .kind = K::Label, .caption = "ＢＩＧ＆ＲＥＧ共通のリーチ目です。", .place = {2280, 1920, 3495, 375}, .font = bold(9.75)},
    {.name = "Label1(3)", .kind = K::Label, .caption = "止まりません。", .place = {120, 2520, 2055, 375}, .font = bold(9.75), .back = kTooltipBackground, .border = true},
    {.name = "Label2(2)", .kind = K::Label, .caption = "重複子役のため止まりません。", .place = {2280, 2520, 3495, 375}, .font = bold(9.75)},
    {.name = "Label1(6)", .kind = K::Label, .caption = "はずれ", .place = {120, 3120, 2055, 375}, .font = bold(9.75), .back = kTooltipBackground, .border = true},
    {.name = "Label2(5)", .kind = K::Label, .caption = "はずれ（止まらない外れ目もあり）、              または、子役の取りこぼしや、子役はずれの    リーチ目で止まらない目も含みます。", .place = {2280, 3120, 4335, 855}, .font = bold(9.75), .spaceRunBreaks = true},
    {.name = "Label1(4)", .kind = K::Label, .caption = "リーチ目だけど、      止まらない？", .place = {120, 4080, 2055, 495}, .font = bold(9.75), .back = kTooltipBackground, .border = true, .spaceRunBreaks = true},
    {.name = "Label2(3)", .kind = K::Label, .caption = "２リール確定や子役はずれのリーチ目等で、   第３リールが止まらない事を示します。      ", .place = {2280, 4080, 4095, 615}, .font = bold(9.75), .spaceRunBreaks = true},
    {.name = "Label1(5)", .kind = K::Label, .caption = "子役の取りこぼし      ｏｒ ボーナス", .place = {120, 4800, 2055, 495}, .font = bold(9.75), .back = kTooltipBackground, .border = true, .spaceRunBreaks = true},
    {.name = "Label2(4)", .kind = K::Label, .caption = "子役の取りこぼし ｏｒ ボーナス の時に止まる目です。（外れの時に出る目は、除きました。）", .place = {2280, 4800, 4095, 495}, .font = bold(9.75)},

    {.name = "Label4", .kind = K::Label, .caption = "お断り", .place = {120, 5400, 855, 255}, .font = bold(9.75)},
    {.name = "Label5", .kind = K::Label, .caption = kNote, .place = {120, 5760, 4695, 1215}, .font = bold(9.75), .spaceRunBreaks = true},
    {.name = "Command1", .kind = K::Button, .caption = "ＯＫ", .place = {5040, 6360, 1575, 495}, .font = bold(14.25), .tabStop = true},
};
// clang-format on

} // namespace

// No tab order is passed, as the OK button is the only tab stop in the table.
Fkaisetu::Fkaisetu() : SmallWindow(kWindow, kControls) {}

// Hiding keeps the window object and its controls, so it can be shown again without being rebuilt.
void Fkaisetu::Command1_Click() { hide(); }

} // namespace windows
