/*
 * Holds the main window's whole layout as constant data and hands it out through three accessors;
 * no widget is made and no click is handled here. Places are in twips, given as left, top, width,
 * height, but as two end points for lines. The reel frame is built of buttons used as bars, and
 * each strip picture is clipped to the opening between its bars, so bars, openings and pictures
 * depend on each other's numbers. The table also sets the opening state: the start buttons are
 * usable, while the three stop buttons and autostop begin switched off.
 */
#include "main_window_design.h"

#include <array>

#include "platform/units.h"
#include "resources/pictures.h"
#include "resources/strips.h"

namespace windows {

using namespace platform;
using K = ControlKind;
using I = Initially;

namespace {

// The picture entries below take their size from the twip constants, while the strips have their
// own size in pixels. If one is changed without the other, the build stops here instead of the
// reels being laid out at a size that does not match their pictures.
static_assert(platform::twips(strips::kFrameWidth) == strips::kWidthTwips &&
                  platform::twips(strips::kHeight) == strips::kHeightTwips,
              "the reel pictures take the size of their strips");

// The red and blue bytes are equal, so this value reads the same in either byte order; the colours
// below do not.
constexpr DesignColour kStartPink = 0x00FF80FF;
// In 0x00BBGGRR order the low byte is red, which makes this a light red; read as QRgb it would be
// a light blue. Like the pink, it is set as the back colour of GraphicalButton entries; the plain
// Button entries set none.
constexpr DesignColour kStopRed = 0x008080FF;
// Equal red and green without blue give a dark yellow, used for the five MEDAL captions.
constexpr DesignColour kPayLineText = 0x0000C0C0;
// Used only by lbtamaya, which starts hidden and without a caption.
constexpr DesignColour kYellow = 0x0000FFFF;

// Each reel shows only between the bars around it, from under the top bar to
// the bottom bar; nothing of a strip is seen elsewhere.
constexpr Place kReelOpening1 = {1575, 615, 1425, 4065};
// The numbers follow from the bars: Command6 ends at 3000 + 255 = 3255, and Command7 begins at
// 3255 + 1425 = 4680. The top bar ends at 615, and 615 + 4065 = 4680 is where the bottom bar
// starts. Image2 itself starts at 3240, 15 twips further left, and the clip keeps that edge off
// the bar.
constexpr Place kReelOpening2 = {3255, 615, 1425, 4065};
// Reels repeat every 1680 twips: the openings start at 1575, 3255 and 4935, the pictures at 1560,
// 3240 and 4920, the stop buttons at 1800, 3480 and 5160. Moving one reel means moving its bars,
// opening, picture and buttons by the same amount.
constexpr Place kReelOpening3 = {4935, 615, 1425, 4065};

// The height equals the end of the bottom bar, 4680 + 1695 = 6375, so the reel frame fills the
// window from top to bottom. The rightmost controls end at 9975, which leaves 180 twips of the
// width free.
const WindowDesign kWindow = {"riru", "",    Frame::FixedDialog, 10155,
                              6375,   false, pictures::kBirdIcon};

// clang-format off
const ControlDesign kControls[] = {
    // Reel opening and its frame: bars are standard buttons with no action.
    {.name = "Command4", .kind = K::Button, .caption = "ト　ル　ビ　ナ", .place = {1320, 0, 5295, 615}, .font = bold(15.75)},
    {.name = "Command3", .kind = K::Button, .place = {1320, 4680, 5295, 1695}, .initially = I::Off},
    {.name = "Command5", .kind = K::Button, .place = {1320, 600, 255, 4095}, .initially = I::Off},
    {.name = "Command6", .kind = K::Button, .place = {3000, 600, 255, 4095}, .initially = I::Off},
    {.name = "Command7", .kind = K::Button, .place = {4680, 600, 255, 4095}, .initially = I::Off},
    {.name = "Command8", .kind = K::Button, .place = {6360, 600, 255, 4095}, .initially = I::Off},
    {.name = "Line2", .kind = K::Line, .place = {1320, 1200, 6600, 1200}, .fore = kWindowBackground},
    {.name = "Line1", .kind = K::Line, .place = {1320, 4080, 6600, 4080}, .fore = kWindowBackground},
    {.name = "Image1", .kind = K::Picture, .place = {1560, strips::kDesignTop, strips::kWidthTwips, strips::kHeightTwips}, .picture = pictures::kStrip1, .clip = kReelOpening1},
    {.name = "Image2", .kind = K::Picture, .place = {3240, strips::kDesignTop, strips::kWidthTwips, strips::kHeightTwips}, .picture = pictures::kStrip2, .clip = kReelOpening2},
    {.name = "Image3", .kind = K::Picture, .place = {4920, strips::kDesignTop, strips::kWidthTwips, strips::kHeightTwips}, .picture = pictures::kStrip3, .clip = kReelOpening3},

    // Start, stop and step buttons on the bottom bar.
    {.name = "cmstart", .kind = K::GraphicalButton, .caption = "start", .place = {120, 4800, 1095, 495}, .font = bold(14.25), .back = kStartPink, .tabStop = true},
    {.name = "r1stop", .kind = K::GraphicalButton, .caption = "stop", .place = {1800, 4800, 975, 495}, .font = bold(14.25), .back = kStopRed, .initially = I::Off, .tabStop = true},
    {.name = "r2stop", .kind = K::GraphicalButton, .caption = "stop", .place = {3480, 4800, 975, 495}, .font = bold(14.25), .back = kStopRed, .initially = I::Off, .tabStop = true},
    {.name = "r3stop", .kind = K::GraphicalButton, .caption = "stop", .place = {5160, 4800, 975, 495}, .font = bold(14.25), .back = kStopRed, .initially = I::Off, .tabStop = true},
    {.name = "r1ue", .kind = K::Button, .caption = "▲", .place = {1800, 5400, 975, 375}, .font = regular(18)},
    {.name = "r1sita", .kind = K::Button, .caption = "▼", .place = {1800, 5880, 975, 375}, .font = regular(18)},
    {.name = "r2ue", .kind = K::Button, .caption = "▲", .place = {3480, 5400, 975, 375}, .font = regular(18)},
    {.name = "r2sita", .kind = K::Button, .caption = "▼", .place = {3480, 5880, 975, 375}, .font = regular(18)},
    {.name = "r3ue", .kind = K::Button, .caption = "▲", .place = {5160, 5400, 975, 375}, .font = regular(18)},
    {.name = "r3sita", .kind = K::Button, .caption = "▼", .place = {5160, 5880, 975, 375}, .font = regular(18)},

    // Pay lines of a one-, two- and three-coin bet, left of the reels.
    {.name = "Label2(0)", .kind = K::Label, .caption = "3MEDAL", .place = {120, 840, 1095, 375}, .font = bold(12), .fore = kPayLineText, .back = kMenuText, .align = Align::Centre},
    {.name = "Label2(1)", .kind = K::Label, .caption = "2MEDAL", .place = {120, 1680, 1095, 375}, .font = bold(12), .fore = kPayLineText, .back = kMenuText, .align = Align::Centre},
    {.name = "Label2(2)", .kind = K::Label, .caption = "1MEDAL", .place = {120, 2520, 1095, 375}, .font = bold(12), .fore = kPayLineText, .back = kMenuText, .align = Align::Centre},
    {.name = "Label2(3)", .kind = K::Label, .caption = "2MEDAL", .place = {120, 3360, 1095, 375}, .font = bold(12), .fore = kPayLineText, .back = kMenuText, .align = Align::Centre},
    {.name = "Label2(4)", .kind = K::Label, .caption = "3MEDAL", .place = {120, 4200, 1095, 375}, .font = bold(12), .fore = kPayLineText, .back = kMenuText, .align = Align::Centre},

    // Bonus odds by setting; the spaces in the captions make the columns.
    {.name = "Label6(1)", .kind = K::Label, .caption = " 設定     BIG        REG", .place = {6720, 60, 2295, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Label7(0)", .kind = K::Label, .caption = "   1   1/297.89   1/468,11", .place = {6720, 300, 2415, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Label7(1)", .kind = K::Label, .caption = "   2   1/297.89   1/364.09", .place = {6720, 540, 2415, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Label7(2)", .kind = K::Label, .caption = "   3   1/282.48   1/364.09", .place = {6720, 780, 2415, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Label7(3)", .kind = K::Label, .caption = "   4   1/264.26   1/364.09", .place = {6720, 1020, 2415, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Label7(4)", .kind = K::Label, .caption = "   5   1/252.06   1/364.09", .place = {6720, 1260, 2415, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Label7(5)", .kind = K::Label, .caption = "   6   1/240.94   1/364.09", .place = {6720, 1500, 2415, 195}, .font = bold(9), .spaceColumns = true},
    {.name = "Line18(0)", .kind = K::Line, .place = {6720, 0, 9240, 0}},
    {.name = "Line18(1)", .kind = K::Line, .place = {6720, 240, 9240, 240}},
    {.name = "Line18(2)", .kind = K::Line, .place = {6720, 480, 9240, 480}},
    {.name = "Line18(3)", .kind = K::Line, .place = {6720, 720, 9240, 720}},
    {.name = "Line18(4)", .kind = K::Line, .place = {6720, 960, 9240, 960}},
    {.name = "Line18(5)", .kind = K::Line, .place = {6720, 1200, 9240, 1200}},
    {.name = "Line18(6)", .kind = K::Line, .place = {6720, 1440, 9240, 1440}},
    {.name = "Line18(7)", .kind = K::Line, .place = {6720, 1680, 9240, 1680}},
    {.name = "Line3(0)", .kind = K::Line, .place = {6720, 0, 6720, 1700}},
    {.name = "Line3(2)", .kind = K::Line, .place = {8160, 0, 8160, 1700}},
    {.name = "Line3(3)", .kind = K::Line, .place = {9240, 0, 9240, 1700}},
    {.name = "Line3(4)", .kind = K::Line, .place = {7200, 0, 7200, 1700}},

    // Verdict area.
    {.name = "Label5", .kind = K::Label, .caption = "解説", .place = {7080, 2400, 1215, 255}, .font = bold(12)},
    {.name = "lbyakumei", .kind = K::Label, .caption = "ＢＩＧじゃ～！！", .place = {6840, 2760, 3135, 1095}, .font = bold(15.75), .back = kTooltipBackground},
    {.name = "Image4", .kind = K::Picture, .place = {8400, 1740, 1500, 975}, .initially = I::Hidden, .picture = pictures::kWin},

    // Interval boxes.
    {.name = "Label1", .kind = K::Label, .caption = "リール１コマのスピード", .place = {6840, 3960, 2175, 255}, .font = bold(9.75), .align = Align::Centre},
    {.name = "Text1", .kind = K::TextBox, .caption = "100", .place = {9120, 3900, 855, 360}, .font = bold(15.75), .align = Align::Centre},
    {.name = "Label4", .kind = K::Label, .caption = "Ａutoの停止までの時間", .place = {6840, 4440, 2295, 255}, .font = bold(9.75), .align = Align::Centre},
    {.name = "Text3", .kind = K::TextBox, .caption = "1050", .place = {9120, 4320, 855, 375}, .font = bold(15.75)},

    // Side buttons.
    {.name = "autostart", .kind = K::Button, .caption = "Auto_start", .place = {6840, 4800, 1575, 375}, .font = bold(14.25)},
    {.name = "autostop", .kind = K::Button, .caption = "Auto_stop", .place = {6840, 5280, 1575, 375}, .font = bold(14.25), .initially = I::Off},
    {.name = "Command9", .kind = K::Button, .caption = "Readme", .place = {6840, 5760, 1575, 375}, .font = bold(14.25)},
    {.name = "Cmkaisetu", .kind = K::Button, .caption = "解説の説明", .place = {8520, 4800, 1455, 375}, .font = bold(11.25)},
    {.name = "Cmsousa", .kind = K::Button, .caption = "操作の説明", .place = {8520, 5280, 1455, 375}, .font = bold(12)},
    {.name = "cmend", .kind = K::Button, .caption = "終了", .place = {8520, 5760, 1455, 495}, .font = bold(14.25)},

    // Never shown.
    {.name = "Text2", .kind = K::TextBox, .caption = "Text2", .place = {7440, 6240, 975, 375}, .initially = I::Hidden},
    {.name = "lbtamaya", .kind = K::Label, .place = {6960, 1920, 1215, 375}, .font = bold(18), .fore = kYellow, .initially = I::Hidden},
    {.name = "Command1", .kind = K::Button, .caption = "Command1", .place = {6240, 5400, 375, 315}, .initially = I::Hidden},
    {.name = "Command2", .kind = K::Button, .caption = "Command2", .place = {6240, 5880, 375, 375}, .initially = I::Hidden},
};
// clang-format on

constexpr std::array<const char *, 4> kTabOrder = {"cmstart", "r1stop", "r2stop", "r3stop"};

} // namespace

// The reference is to a constant of this unit with static lifetime, so callers may keep it.
const WindowDesign &riruWindow() { return kWindow; }
// The span takes its length from the array, so a new entry needs no count changed. Entries can
// overlap: r1stop, at 1800 across and 4800 down, lies inside the rectangle of the bar Command3, so
// which of the two is stacked on top decides whether it can be seen and clicked.
std::span<const ControlDesign> riruControls() { return kControls; }
// Lists the same four controls that the table marks tabStop, the start button and then the stop
// buttons from left to right. A change to either has to be made in both. The names must match the
// table exactly, and the array size of 4 must follow the list, since a shorter list would end in
// null pointers.
std::span<const char *const> riruTabOrder() { return kTabOrder; }

} // namespace windows
