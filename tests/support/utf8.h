#pragma once

#include <QString>

// The program's texts as the tests write them: UTF-8 in the source.
QString u(const char *utf8);
