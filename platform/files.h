#pragma once

#include <QFile>
#include <QString>

namespace platform {

enum class FileError {
  None,
  NotFound, // nothing of that name
  Other,    // a folder, pipe or device of that name, a link loop, no access, a read error
};

// Opens a regular file for reading; anything else (a folder, a pipe, a device)
// is refused, so reading never blocks or runs without end. The name is opened
// without waiting for a pipe's writer, and then what was opened is checked,
// so that nothing put in the name's place meanwhile is read.
FileError openRegularFile(QFile &file, const QString &path);

} // namespace platform
