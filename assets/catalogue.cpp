#include "catalogue.h"

#include "after3e/pictures.h"
#include "common/pictures.h"
#include "diplomas/pictures.h"
#include "docsorting/pictures.h"
#include "jobs/pictures.h"
#include "launcher/pictures.h"
#include "lockers/pictures.h"
#include "orgcharts/pictures.h"
#include "questionnaire/pictures.h"
#include "apprenticeship/pictures.h"
#include "whoami/pictures.h"
#include "schooljobs/pictures.h"
#include "townservices/pictures.h"
#include "aptitude/pictures.h"
#include "acronyms/pictures.h"

namespace pics {

// One line per picture group: the group's own catalogue() lists what it draws.
const Catalogue& everything() {
    static const Catalogue all = [] {
        Catalogue c;
        c += common::catalogue();
        c += lockers::catalogue();
        c += launcher::catalogue();
        c += diplomas::catalogue();
        c += jobs::catalogue();
        c += orgcharts::catalogue();
        c += after3e::catalogue();
        c += questionnaire::catalogue();
        c += apprenticeship::catalogue();
        c += whoami::catalogue();
        c += schooljobs::catalogue();
        c += townservices::catalogue();
        c += aptitude::catalogue();
        c += acronyms::catalogue();
        c += docsorting::catalogue();
        return c;
    }();
    return all;
}

} // namespace pics
