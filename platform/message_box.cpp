/*
 * Shows a modal message, or passes it to one replaceable handler shared by the whole program.
 */
#include "message_box.h"

#include <QMessageBox>

namespace platform {
namespace {
MessageHandler &handler() {
  static MessageHandler instance;
  return instance;
}
} // namespace

void showMessage(QWidget *parent, const QString &text, const QString &caption) {
  const QString title = caption.isEmpty() ? QString::fromUtf8(kProgramTitle) : caption;
  // An empty std::function tests false, so the real box runs until a handler is set.
  if (handler()) {
    handler()(text, title);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void setMessageHandler(MessageHandler replacement) { handler() = std::move(replacement); }

} // namespace platform
