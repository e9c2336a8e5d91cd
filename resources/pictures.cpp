/*
 * Forms a strip's built-in path by putting the resource folder before its shipped file name.
 */
#include "resources/pictures.h"

#include "resources/strips.h"

namespace pictures {

QString stripPath(int reel) { return QStringLiteral(":/pictures/") + stripFileName(reel); }

QString stripFileName(int reel) { return QString::fromStdString(strips::fileName(reel)); }

} // namespace pictures
