#pragma once

#include <QString>

class QApplication;

namespace platform {

// The look every window was designed for: the classic grey scheme, a style
// that paints button colours, and the design font or its substitute; window
// captions exactly as the windows set them; Qt's own texts in Japanese.
void setUpApplication(QApplication &application);

// Loads Qt's own Japanese texts (context menus of the text boxes and the like)
// from `folder`, whatever the user's locale. False, and nothing changes, when
// the folder holds no usable translation.
bool installQtTranslation(QApplication &application, const QString &folder);

} // namespace platform
