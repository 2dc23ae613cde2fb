/*
 * Joins the window and job picture catalogues into one.
 */
#include "assets/questionnaire/pictures.h"

namespace questionnaire {

pics::Catalogue catalogue() {
    pics::Catalogue c;
    c += windowCatalogue();
    c += jobCatalogue();
    return c;
}

} // namespace questionnaire
