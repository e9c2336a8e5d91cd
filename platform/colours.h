#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace platform {

// Colours as the window designs store them: &H00BBGGRR& for a fixed colour,
// &H800000nn& for system colour nn of the user's colour scheme.
using DesignColour = std::uint32_t;

inline constexpr DesignColour kDefaultColour = 0xFFFFFFFF; // the control kind's own default
inline constexpr DesignColour kMenuText = 0x80000007;
inline constexpr DesignColour kWindowBackground = 0x80000005;
inline constexpr DesignColour kWindowText = 0x80000008;
inline constexpr DesignColour kButtonFace = 0x8000000F;
inline constexpr DesignColour kButtonText = 0x80000012;
inline constexpr DesignColour kTooltipBackground = 0x80000018;

// The colour to paint; system colours come from `palette`.
QColor toQColor(DesignColour colour, const QPalette &palette);

// The classic desktop scheme the windows were designed in: grey button face,
// white window background, pale-yellow tooltips.
QPalette classicPalette();

} // namespace platform
