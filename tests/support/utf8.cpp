/*
 * Turns a UTF-8 string literal of the tests into a QString.
 */
#include "utf8.h"

QString u(const char *utf8) { return QString::fromUtf8(utf8); }
