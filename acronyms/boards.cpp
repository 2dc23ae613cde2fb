// The two acronym boards as the board window reads them: wordSlots (expected
// entry, word held, drop zone, word label, marker), linking words, pool and
// the placement of the other controls. Positions in twips.
#include "board.h"

#include "assets/acronyms/layout.h"

namespace sigles {

// Returns an empty string for a wrong word; a right word is never empty, because it must match a
// non-empty expected entry.
QString BoardDescription::judge(int slot, const QString& caption) const {
    // at() throws std::out_of_range for a slot index outside wordSlots.
    const QString expected = QString::fromUtf8(wordSlots.at(slot).expected);
    // Prefix mode compares only the first four characters: "Professionnel".left(4) gives "Prof",
    // which matches slots 5 and 11 on the first board, while "Etudes" gives "Etud" and is refused
    // by slot 3 ("Brev"). A caption shorter than four characters is compared whole.
    const bool right = judging == Judging::Prefix ? caption.left(4) == expected : caption == expected;
    if (!right) return {};
    // A right caption listed in shownAs is replaced by its display form, for example
    // "Professionnel" becomes "Professionnelles". The first entry that matches wins.
    for (const ShownAs& s : shownAs)
        if (caption == QString::fromUtf8(s.caption)) return QString::fromUtf8(s.shown);
    // Otherwise the slot shows the dragged caption unchanged.
    return caption;
}

std::vector<int> BoardDescription::rowSlots(int row) const {
    // Slot indexes are returned in table order. A row number with no slots gives an empty vector.
    std::vector<int> out;
    // Linear scan over all slots; the first board has 12 slots in rows of three, the second has 10
    // (2, 3, 3, 2).
    for (int k = 0; k < int(wordSlots.size()); ++k)
        if (wordSlots[k].row == row) out.push_back(k);
    return out;
}

const BoardDescription& firstBoard() {
    // A function-local static, built on the first call and kept for the program's lifetime, so the
    // reference that BoardWindow keeps as m_d never dangles.
    static const BoardDescription d{
        .formName = "FrmEcran1",
        .clientWidth = acronyms::kClientWidth, .clientHeight = acronyms::kClientHeight1,
        .judging = Judging::Prefix,
        .shownAs = {{"Professionnel", "Professionnelles"}},
        .acronyms = acronyms::kAcronyms1,
        .infoTops = acronyms::kInfoTops1,
        .wordSlots = {
            {0, "Cent", "Centre", 3360, 1560, 1695, 3480, 1680, 1455, 4080, 1800},
            {0, "Form", "Formation", 5280, 1560, 2175, 5400, 1680, 1935, 6240, 1800},
            {0, "Appr", "Apprentis", 7560, 1560, 2415, 7680, 1680, 2175, 8640, 1800},
            {1, "Brev", "Brevet", 3480, 2520, 1455, 3480, 2640, 1455, 4080, 2760},
            {1, "Etud", "Etudes", 5280, 2520, 1455, 5280, 2640, 1455, 5880, 2760},
            {1, "Prof", "Professionnelles", 6840, 2520, 2655, 6840, 2640, 2655, 8160, 2760},
            {2, "Cent", "Centre", 3480, 3480, 1335, 3480, 3600, 1335, 4080, 3720},
            {2, "Docu", "Documentation", 5160, 3480, 2295, 5160, 3600, 2295, 6240, 3720},
            {2, "Info", "Information", 8040, 3480, 1815, 8040, 3600, 1815, 8880, 3720},
            {3, "Cert", "Certificat", 3480, 4440, 1575, 3480, 4560, 1575, 4200, 4680},
            {3, "Apti", "Aptitudes", 5400, 4440, 1695, 5400, 4560, 1695, 6120, 4680},
            {3, "Prof", "Professionnelles", 7200, 4440, 2775, 7200, 4560, 2655, 8400, 4680},
        },
        .linkings = {
            {"de", 0, 1, 4920, 1700, 495},
            {"d'", 1, 2, 7320, 1700, 375},
            {"d'", 3, 4, 4920, 2660, 375},
            {"de", 6, 7, 4800, 3630, 375},
            {"et d'", 7, 8, 7440, 3630, 615},
            {"d'", 9, 10, 5040, 4580, 375},
        },
        .pool = {
            {"Centre", 360, 6000, 1455},
            {"Aptitudes", 1920, 6000, 1695},
            {"Etudes", 3720, 6000, 1455},
            {"Professionnel", 5280, 6000, 2415},
            {"Information", 7800, 6000, 2055},
            {"Documentation", 360, 6600, 2535},
            {"Brevet", 3000, 6600, 1335},
            {"Formation", 4440, 6600, 1815},
            {"Apprentis", 6360, 6600, 1695},
            {"Certificat", 8160, 6600, 1695},
        },
        .labConsi = {840, 7320, 9135, 255},
        .image1Left = 120, .image1Top = 7320,
        .hasSuite = true,
        .releasedAtUnload = true,
        .cmdQuit = {10080, 7200, 1215, 495},
        .quitArrow = false,
        .quitSilentlyWhenComplete = false,
        .picture = 1,
    };
    // Every call returns the same object.
    return d;
}

// The last row is the suite's own acronym: its tools for the pupil's
// orientation ("Outils pour l'Orientation").
const BoardDescription& secondBoard() {
    // Whole-caption judging with expected equal to word. "Etudes" in the pool matches no slot, so
    // dropping it anywhere beeps, and "Orientation" serves both slot 4 and slot 9.
    static const BoardDescription d{
        .formName = "FrmEcran2",
        .clientWidth = acronyms::kClientWidth, .clientHeight = acronyms::kClientHeight2,
        .judging = Judging::WholeCaption,
        .shownAs = {},
        .acronyms = acronyms::kAcronyms2,
        .infoTops = acronyms::kInfoTops2,
        .wordSlots = {
            {0, "Lycée", "Lycée", 3480, 1680, 1455, 3480, 1800, 1455, 4080, 1920},
            {0, "Professionnel", "Professionnel", 5040, 1680, 3015, 5040, 1800, 3015, 6480, 1920},
            {1, "Centre", "Centre", 3480, 2640, 1335, 3480, 2760, 1335, 4080, 2880},
            {1, "Information", "Information", 5280, 2640, 1935, 5280, 2760, 1935, 6120, 2880},
            {1, "Orientation", "Orientation", 7920, 2640, 1815, 7920, 2760, 1815, 8760, 2880},
            {2, "Certificat", "Certificat", 3360, 3600, 1695, 3480, 3720, 1575, 4200, 3840},
            {2, "Formation", "Formation", 5640, 3600, 1695, 5640, 3720, 1695, 6360, 3840},
            {2, "Générale", "Générale", 7440, 3600, 2055, 7440, 3720, 1935, 8280, 3840},
            {3, "Outils", "Outils", 3480, 4560, 1695, 3480, 4680, 1575, 4200, 4800},
            {3, "Orientation", "Orientation", 6120, 4560, 2175, 6240, 4680, 1935, 7080, 4800},
        },
        .linkings = {
            {"d'", 2, 3, 4800, 2780, 495},
            {"et d'", 3, 4, 7300, 2775, 615},
            {"de", 5, 6, 5160, 3750, 375},
            {"pour l'", 8, 9, 5160, 4695, 975},
        },
        .pool = {
            {"Formation", 360, 6000, 1815},
            {"Centre", 2280, 6000, 1335},
            {"Outils", 3720, 6000, 1455},
            {"Professionnel", 5280, 6000, 2535},
            {"Certificat", 7920, 6000, 1935},
            {"Lycée", 360, 6600, 1695},
            {"Orientation", 2160, 6600, 2175},
            {"Générale", 4440, 6600, 1815},
            {"Etudes", 6360, 6600, 1455},
            {"Information", 7920, 6600, 1935},
        },
        .labConsi = {1080, 7320, 9255, 255},
        .image1Left = 360, .image1Top = 7320,
        .hasSuite = false,
        .releasedAtUnload = false,
        .cmdQuit = {10080, 6480, 1335, 735},
        .quitArrow = true,
        .quitSilentlyWhenComplete = true,
        .picture = 2,
    };
    // Every call returns the same object, which FrmEcran2 reads through m_d.
    return d;
}

} // namespace sigles
