// The programs' side of the catalogue: pictures come from the file the
// build wrote (pack.h), never from their drawings.
#include "assets/catalogue.h"
#include "machine/pack.h"

#include <QHash>

namespace pics {

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    static int readFrom = 0;
    if (readFrom != machine::pack::fileChanges()) {
        cache.clear();
        readFrom = machine::pack::fileChanges();
    }
    if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    const QPixmap pm = QPixmap::fromImage(machine::pack::load(name));
    cache.insert(name, pm);
    return pm;
}

} // namespace pics
