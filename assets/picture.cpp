// The programs' side of the catalogue: pictures come from the file the
// build wrote (pack.h), never from their drawings.
#include "catalogue.h"
#include "pack.h"

#include <QHash>
#include <stdexcept>

namespace pics {

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    QImage image = pack::find(name);
    if (image.isNull()) throw std::logic_error("unknown picture: " + name.toStdString());
    const QPixmap pm = QPixmap::fromImage(std::move(image));
    cache.insert(name, pm);
    return pm;
}

} // namespace pics
