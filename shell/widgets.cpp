/*
 * Builds the shared hot zone: a named, transparent label with the hand pointer, placed in twips.
 */
#include "widgets.h"

#include "common/pictures.h"

namespace shell {

forms::Label* hotZone(QWidget* parent, const QRect& twips, const QString& name) {
    auto* l = new forms::Label(parent);
    l->name = name;
    l->setTransparent(true);
    l->setMousePointer(pics::handPointer());
    l->move(twips);
    return l;
}

} // namespace shell
