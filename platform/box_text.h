#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace platform {

// The text of a multi-line text box as the toolkit keeps it: its lines joined
// by CR LF.
QString boxText(const QPlainTextEdit *box);
// A text longer than kBoxTextAtOnce characters goes in steps of about
// kBoxTextStep characters, a few at a time from the event loop, so that a
// very long text keeps every window responsive. A step ends at a line end, so
// the caller keeps lines short.
inline constexpr qsizetype kBoxTextAtOnce = 1 << 14;
inline constexpr qsizetype kBoxTextStep = 1 << 12;
void setBoxText(QPlainTextEdit *box, const QString &text);
// False while a text given to setBoxText is still going in.
bool boxTextComplete(const QPlainTextEdit *box);

} // namespace platform
