#pragma once

#include <QDir>
#include <QTemporaryDir>

// A fresh, empty current folder for the life of the object: the program reads
// its strip pictures and its readme from the current folder.
class TemporaryCurrentFolder {
public:
  TemporaryCurrentFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  ~TemporaryCurrentFolder() { QDir::setCurrent(previous_); }
  TemporaryCurrentFolder(const TemporaryCurrentFolder &) = delete;
  TemporaryCurrentFolder &operator=(const TemporaryCurrentFolder &) = delete;

  bool isValid() const { return folder_.isValid(); }
  QString path() const { return folder_.path(); }
  QString filePath(const QString &name) const { return folder_.filePath(name); }

private:
  QTemporaryDir folder_;
  QString previous_;
};
