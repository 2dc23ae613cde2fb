// The shared code tables typed out as they are written for the suite, for
// the tests: the programs and the database layer are checked against these
// rows, never against the constants under test.
#pragma once

namespace codetables {

// Index 0 to 9: code, then the label of the diploma browser's family
// chooser, of the job dictionary's, and of the questionnaire's report.
struct Family {
    const char* code;
    const char* diplomas;
    const char* jobs;
    const char* report;
};
inline constexpr Family families[10] = {
    {"AGR", "Agriculture Horticulture", "Agriculture Horticulture", "Agriculture - Horticulture"},
    {"BA1", "Bâtiment Gros Oeuvre", "Bâtiment Gros Oeuvre", "Bâtiment - Gros oeuvre"},
    {"BA2", "Bâtiment Second Oeuvre", "Bâtiment Second Oeuvre", "Bâtiment - Second oeuvre"},
    {"MA1", "Matériaux - Industrie", "Matériaux - Industrie", "Matériaux - Industrie"},
    {"MA2", "Matériaux - Artisanat", "Matériaux - Artisanat", "Matériaux - Artisanat"},
    {"REP", "Réparation Maintenance", "Réparation Maintenance", "Maintenance Réparation"},
    {"ALI", "Alimentation", "Alimentation Restauration", "Alimentation Restauration"},
    {"HYG", "Hygiène Entretien", "Hygiène Entretien", "Hygiène et entretien"},
    {"SOI", "Soins Services aux personnes", "Soins Services aux personnes", "Soins - services aux personnes"},
    {"COM", "Commerce Transport", "Commerce Transport", "Commerce - Transport"},
};

struct Code {
    const char* code;
    const char* label;
};

// Sectors (set A), index 0 to 14: the zones of both sector choosers.
inline constexpr Code sectors[15] = {
    {"AGRI", "Agriculture Horticulture"},
    {"ART", "Arts appliqués"},
    {"BATI", "Bâtiment Travaux publics"},
    {"BOIS", "Bois et Matériaux"},
    {"CHIMI", "Chimie et Matériaux"},
    {"HABI", "Habillement Couture Cuir"},
    {"IMPR", "Industries et arts graphiques"},
    {"MECA", "Mécanique - Automobile"},
    {"META", "Métallurgie"},
    {"ELEC", "Electricité Electronique"},
    {"HOTE", "Hôtellerie Restauration Alimentation"},
    {"SANI", "Sanitaire et social"},
    {"SOIN", "Soins personnels"},
    {"TERT", "Secrétariat Comptabilité Commerce"},
    {"TRAN", "Transport Manutention"},
};

// The document-sorting drawers (set B), index 0 to 14, with the name drawn
// on each.
inline constexpr Code drawers[15] = {
    {"AGRI", "Agriculture Horticulture"},
    {"ART", "Arts appliqués"},
    {"BATI", "Bâtiment Travaux publics"},
    {"BOIS", "Bois Matériaux"},
    {"ELEC", "Electricité Electronique"},
    {"HABI", "Habillement Couture"},
    {"GRAPH", "Industries Arts graphiques"},
    {"AUTO", "Mécanique Automobile"},
    {"META", "Métallurgie"},
    {"ALI", "Alimentation"},
    {"HOTE", "Hôtellerie Restauration"},
    {"SANI", "Sanitaire et social"},
    {"SOIN", "Soins personnels"},
    {"COMM", "Bureautique Commerce"},
    {"TRAN", "Transport Manutention"},
};

// The words on the bars of both sector choosers' pictures, zone by zone.
inline constexpr const char* sectorBars[15] = {"Agriculture Horticulture",
                                               "Arts appliqués",
                                               "Bâtiment Travaux publics",
                                               "Bois Matériaux",
                                               "Chimie Matériaux",
                                               "Habillement Couture",
                                               "Industries Arts graphiques",
                                               "Mécanique Automobile",
                                               "Métallurgie",
                                               "Electricité Electronique",
                                               "Hôtellerie Alimentation",
                                               "Sanitaire et social",
                                               "Soins personnels",
                                               "Bureautique Commerce",
                                               "Transport Manutention"};

} // namespace codetables
