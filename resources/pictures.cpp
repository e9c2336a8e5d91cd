#include "resources/pictures.h"

namespace pictures {

QString stripPath(int reel) { return QStringLiteral(":/pictures/") + stripFileName(reel); }

QString stripFileName(int reel) { return QStringLiteral("r%1.bmp").arg(reel); }

} // namespace pictures
