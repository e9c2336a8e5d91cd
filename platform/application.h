#pragma once

class QApplication;

namespace platform {

// The look every window was designed for: the classic grey scheme, a style
// that paints button colours, and the design font or its substitute.
void setUpApplication(QApplication &application);

} // namespace platform
