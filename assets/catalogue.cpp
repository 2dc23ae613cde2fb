#include "catalogue.h"

#include "questionnaire/pictures.h"

#include <QHash>
#include <stdexcept>

namespace pics {

// One line per picture group: the group's own catalogue() lists what it draws.
const Catalogue& everything() {
    static const Catalogue all = [] {
        Catalogue c;
        c += questionnaire::catalogue();
        return c;
    }();
    return all;
}

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    for (const Picture& p : everything()) {
        if (p.name == name) {
            const QPixmap pm = QPixmap::fromImage(p.draw());
            cache.insert(name, pm);
            return pm;
        }
    }
    throw std::logic_error("unknown picture: " + name.toStdString());
}

} // namespace pics
