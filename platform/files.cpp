/*
 * Opens a path without blocking and gives the descriptor to a QFile only once fstat shows a
 * regular file.
 */
#include "files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileError openRegularFile(QFile &file, const QString &path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT ? FileError::NotFound : FileError::Other;
  struct stat info {};
  // The QFile owns the descriptor only after its open succeeds, so a failure here closes it by
  // hand.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return FileError::Other;
  }
  return FileError::None;
}

} // namespace platform
