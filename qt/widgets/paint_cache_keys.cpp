#include "qt/widgets/paint_cache_keys.h"

#include <QPixmapCache>
#include <vector>

namespace huemill {

QPalette lastingPalette(const QPalette& palette) {
    // A few sets of colours at most: the program's boxes use one or two.
    static std::vector<QPalette> kept;
    for (const QPalette& lasting : kept) {
        if (lasting == palette && lasting.resolveMask() == palette.resolveMask())
            return lasting;
    }
    kept.push_back(palette);
    return palette;
}

QPixmap lastingPixmap(const char* const* xpm) {
    // Kept in the pixmap cache itself, which ends with the application; should the cache drop
    // it, it is read again.
    const QString key
        = QStringLiteral("huemill-xpm-%1").arg(reinterpret_cast<quintptr>(xpm), 0, 16);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(xpm);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace huemill
