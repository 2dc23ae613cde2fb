#include "catalogue.h"

#include "common/pictures.h"
#include "lockers/pictures.h"

namespace pics {

// The shared groups, then each program's group.
const Catalogue& everything() {
    static const Catalogue all = [] {
        Catalogue c;
        c += common::catalogue();
        c += lockers::catalogue();
        c += programGroups();
        return c;
    }();
    return all;
}

} // namespace pics
