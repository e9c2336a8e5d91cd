#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The program's title, the caption of a message box whose caller gives none.
inline constexpr const char *kProgramTitle = "ZOVI";

// A modal message box with the single button OK and no icon.
void showMessage(QWidget *parent, const QString &text, const QString &caption = QString());

// Tests replace the modal box so that nothing blocks; pass an empty function to restore it.
using MessageHandler = std::function<void(const QString &text, const QString &caption)>;
void setMessageHandler(MessageHandler handler);

} // namespace platform
