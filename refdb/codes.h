// The code tables shared by the programs: professional families, sectors
// (set A), document-sorting drawers (set B), diploma levels, job level codes
// and the documentation lockers. Held once here; each program picks its own
// wording of the labels.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace refdb::codes {

struct Family {
    const char* code;
    const char* labelDiplomas; // diploma browser's family chooser
    const char* labelJobs;     // job dictionary's family chooser
    const char* labelReport;   // questionnaire's first report page
};

// Index 0 to 9: the zone of the family choosers, the row of the results
// chart and report, and the order of the rows of `Familles professionnelles`.
inline constexpr std::array<Family, 10> families{{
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
}};

struct Sector {
    const char* code;
    const char* label;
};

// Set A, index 0 to 14: the zone of the sector choosers; matched against
// `DPL_*.Secteur`, `METIERS.Secteur1` and `Secteur2`.
inline constexpr std::array<Sector, 15> sectors{{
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
}};

// Set B, index 0 to 14: the drop zone of the document-sorting drawers, in
// three columns of five; matched against `Metiers_Sibrat.Secteur`, `Secteur2`.
// The name is the one drawn on the drawer.
inline constexpr std::array<Sector, 15> drawers{{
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
}};

// Diploma levels: each has a table of its own and a label.
struct Level {
    const char* table;
    const char* label;
};
inline constexpr Level levelCap{"DPL_CAP", "CAP"};
inline constexpr Level levelBep{"DPL_BEP", "BEP"};
inline constexpr Level levelBacPro{"DPL_BPRO", "Bac Pro"};
inline constexpr std::array<Level, 3> levels{{levelCap, levelBep, levelBacPro}};

// Level codes of `METIERS.Niveau1` and `Niveau2` that the programs test.
inline constexpr const char* jobLevelBR = "BR";
inline constexpr const char* jobLevelBEP = "BEP";
inline constexpr const char* jobLevelBAC = "BAC";

inline constexpr int lockerCount = 18;

// Index (0 to 9) of a family code, exact comparison; -1 when unknown.
int familyIndex(const QString& code);
// Index (0 to 14) in set A / set B, exact comparison; -1 when unknown.
int sectorIndex(const QString& code);
int drawerIndex(const QString& code);

// The leading number of a text, as the system's Val reads it: blanks are
// skipped, then an optional sign, digits, a '.' and decimals, an exponent;
// 0 when the text starts with no number.
double leadingNumber(const QString& text);

// Locker number (as text) to pictogram index: its leading number, minus 1,
// rounded to the nearest whole number with halves to even. Empty when the
// index falls outside 0 to 17 (no such pictogram: the sheet shows none).
std::optional<int> pictogramIndex(const QString& lockerNumber);

} // namespace refdb::codes
