// The five workplaces as the chart engine reads them: service boxes,
// groups with their jobs (label in the pool, box in the chart), connecting
// lines, the placement of the other controls and each window's variants.
// Positions in twips.
#include "chart.h"

namespace organigramme {

// Builds the college chart on the first call and hands the same object to every later caller. A
// function-local static is initialised at most once, even when it is first reached from several
// threads, and the reference stays valid until the program ends.
const ChartDescription& collegeChart() {
    // Designated initialisers must name the fields in the order ChartDescription declares them, or
    // the code does not compile. A group's service field is an index into the services list. Here
    // SSL hangs under index 3 (ENSEIGNEMENT) and SMS under 2 (VIE SCOLAIRE), so reordering the
    // services would move groups to other boxes. Only SSL and SC are free groups. The six groups
    // hold 15 jobs, and each leaves boxWidth at 0, so every box is 1335 twips wide, about 0.93
    // inch at 1440 twips to the inch.
    static const ChartDescription d{
        .formName = "FrmClg",
        .title = "COLLEGE",
        .titleName = "Etiquette9",
        .chefBoxesName = "EtiChef",
        .clientWidth = 11025, .clientHeight = 7680,
        .titleRect = {690, 3720, 1575, 375},
        .instructionLeft = 240,
        .etiErreur = {9000, 840}, .etiErr2 = {8400, 1560}, .shapErreur = {8760, 600}, .cadScore = {3525, 2325},
        .hasSuivant = true, .suivant = {9450, 6075, 855, 375},
        .dessin1 = {9600, 6675},
        .labelWidth = 1335,
        .serviceFontPoints = 8.25,
        .errorStyle = ErrorStyle::Framed,
        .serviceErrorSeconds = 2, .positionErrorSeconds = 2,
        .serviceCaptionOnST = false,
        .recomAtZero = RecomAtZero::Hidden,
        .cmdSuiteCaption = "Continuer",
        .lastWindow = false,
        .exitPicture = ExitPicture::Stop,
        .services = {
            {"   Entretien et services", 1170, 4800, 1335},
            {"INTENDANCE", 2850, 5040, 1335},
            {"VIE SCOLAIRE", 4530, 5040, 1335},
            {"ENSEIGNEMENT", 6090, 5040, 1575},
            {"Autres services", 7890, 4680, 1335},
            {"  Conseil d'Administration", 2610, 4200, 1455},
        },
        .groups = {
            {"Chef", -1, true, {
                {"Principal", 3645, 1965, 4890, 3600},
                {"Principal Adjoint", 5205, 1245, 4890, 4320},
                {"Secrétaire d'Administration", 6765, 1245, 6570, 3960},
            }},
            {"SEV", 0, true, {
                {"Agent Chef", 525, 525, 1170, 5400},
                {"Cuisinier", 2085, 1965, 1170, 6000},
                {"Agent de service", 6765, 525, 1170, 6600},
            }},
            {"ST", 1, true, {
                {"Attaché d'intendance", 3645, 1245, 2850, 5760},
                {"Secrétaire d'intendance", 5205, 525, 2850, 6360},
            }},
            {"SSL", 3, false, {
                {"Documentaliste", 525, 1965, 6210, 5760},
                {"Professeur", 2085, 1245, 6210, 6360},
            }},
            {"SMS", 2, true, {
                {"Conseiller d'Education", 3645, 525, 4530, 5760},
                {"Surveillant", 525, 1245, 4530, 6360},
            }},
            {"SC", 4, false, {
                {"Infirmière", 5205, 1965, 7890, 5400},
                {"Assistante Sociale", 2085, 525, 7890, 6000},
                {"Conseiller d'Orientation", 6765, 1965, 7890, 6600},
            }},
        },
        .lines = {
            {"Ligne1", -1, 1770, 5280, 1770, 5400},
            {"Ligne2", 0, 3450, 5520, 3450, 5760},
            {"Ligne3", 0, 1770, 5880, 1770, 6000},
            {"Ligne4", -1, 3450, 6240, 3450, 6360},
            {"Ligne2", 1, 5130, 5520, 5130, 5760},
            {"Ligne2", 2, 6810, 5520, 6810, 5760},
            {"Ligne2", 3, 8490, 5160, 8490, 5400},
            {"Ligne2", 4, 5130, 6240, 5130, 6360},
            {"Ligne3", 2, 2490, 5040, 2850, 5280},
            {"Ligne5", -1, 5490, 4080, 5490, 4320},
            {"Ligne7", -1, 6210, 3960, 6570, 4080},
            {"Ligne6", -1, 4050, 4440, 4890, 3960},
        },
    };
    // Later calls skip the initialiser and return this same object, so its address can be kept, as
    // allCharts does.
    return d;
}

// The town hall chart is built the same way, in a static of its own, so editing it leaves the
// other four descriptions untouched.
const ChartDescription& mairieChart() {
    // This window uses the Plain error style and shows a service error for 1 second against 2 for
    // a wrong position. Groups follow the services one to one (SEV 0, ST 1, SSL 2, SMS 3, SC 4),
    // and only SSL is free. The sixth service box, the council, keeps its leading blanks and has
    // no group under it. Ligne2 appears with indices 0, 1, 2, 3, 5 and 6, so a connector's index
    // is the one the entry carries, not its place in the list.
    static const ChartDescription d{
        .formName = "FrmMairie",
        .title = "MAIRIE",
        .titleName = "Etiquette9",
        .chefBoxesName = "EtiChef",
        .clientWidth = 11130, .clientHeight = 7650,
        .titleRect = {720, 3720, 1455, 375},
        .instructionLeft = 360,
        .etiErreur = {9000, 945}, .etiErr2 = {8400, 1665}, .shapErreur = {8760, 705}, .cadScore = {3900, 1875},
        .hasSuivant = true, .suivant = {9120, 6120, 855, 375},
        .dessin1 = {9360, 6720},
        .labelWidth = 1335,
        .serviceFontPoints = 8.25,
        .errorStyle = ErrorStyle::Plain,
        .serviceErrorSeconds = 1, .positionErrorSeconds = 2,
        .serviceCaptionOnST = false,
        .recomAtZero = RecomAtZero::Hidden,
        .cmdSuiteCaption = "Continuer",
        .lastWindow = false,
        .exitPicture = ExitPicture::Stop,
        .services = {
            {"Service Espaces verts", 960, 5160, 1335},
            {"Service Technique", 2640, 5160, 1335},
            {"Service Sports et Loisirs", 4320, 5160, 1335},
            {"Service Médico Social", 6000, 5160, 1335},
            {"Sercice Comptabilité", 7680, 5160, 1335},
            {"  Conseil Municipal", 2520, 4200, 1215},
        },
        .groups = {
            {"Chef", -1, true, {
                {"Maire", 4500, 1950, 4560, 3720},
                {"Secrétaire Général", 6300, 1200, 4560, 4440},
            }},
            {"SEV", 0, true, {
                {"Jardinier paysagiste", 900, 525, 960, 5880},
                {"Jardinier", 2700, 1950, 960, 6480},
            }},
            {"ST", 1, true, {
                {"Ingénieur bureau études", 4500, 1200, 2640, 5880},
                {"Géomètre", 6300, 525, 2640, 6480},
            }},
            {"SSL", 2, false, {
                {"Moniteur de sport", 900, 1950, 4320, 5880},
                {"Animateur Socio-culturel", 2700, 1200, 4320, 6480},
            }},
            {"SMS", 3, true, {
                {"   Médecin chef", 4500, 525, 6000, 5880},
                {"Infirmière puéricultrice", 900, 1275, 6000, 6480},
            }},
            {"SC", 4, true, {
                {"Comptable", 6300, 1950, 7680, 5880},
                {"Aide Comptable", 2700, 525, 7680, 6480},
            }},
        },
        .lines = {
            {"Ligne1", -1, 1560, 5640, 1560, 5880},
            {"Ligne2", 0, 3240, 5640, 3240, 5880},
            {"Ligne3", -1, 1560, 6360, 1560, 6480},
            {"Ligne4", -1, 3240, 6360, 3240, 6480},
            {"Ligne5", -1, 5160, 4200, 5160, 4440},
            {"Ligne6", -1, 3720, 4440, 4560, 3960},
            {"Ligne2", 1, 4920, 5640, 4920, 5880},
            {"Ligne2", 2, 6600, 5640, 6600, 5880},
            {"Ligne2", 3, 8280, 5640, 8280, 5880},
            {"Ligne2", 5, 6600, 6360, 6600, 6480},
            {"Ligne2", 6, 8280, 6360, 8280, 6480},
        },
    };
    // The description is const, so nothing can alter it once built. A change to the braces above
    // takes effect only on the next run.
    return d;
}

// Builds the hotel-restaurant chart, third in the chain, once and returns it by reference.
const ChartDescription& hotelChart() {
    // This is the only description whose title and management boxes are named EtiTitre and
    // EtiSChef, the ChartWindow members of those names. titleLabel returns EtiTitre whenever
    // Etiquette9 is null. Labels are wider here (1455 twips), the service font is larger (9.75
    // points), and the groups CUI, HOT and RES are all ordered. Apprenti Cuisinier is the only job
    // with its own boxWidth, 1335, which makes its box 120 twips narrower than the labels. Leaving
    // that value out would give it 1455. An error-free result leaves Recommencer as it is.
    static const ChartDescription d{
        .formName = "FrmHotel",
        .title = "HOTEL RESTAURANT",
        .titleName = "EtiTitre",
        .chefBoxesName = "EtiSChef",
        .clientWidth = 11085, .clientHeight = 7725,
        .titleRect = {600, 3600, 2175, 735},
        .instructionLeft = 360,
        .etiErreur = {9000, 960}, .etiErr2 = {8400, 1680}, .shapErreur = {8760, 720}, .cadScore = {3600, 2025},
        .hasSuivant = true, .suivant = {9480, 6120, 855, 375},
        .dessin1 = {9720, 6600},
        .labelWidth = 1455,
        .serviceFontPoints = 9.75,
        .errorStyle = ErrorStyle::Plain,
        .serviceErrorSeconds = 1, .positionErrorSeconds = 2,
        .serviceCaptionOnST = false,
        .recomAtZero = RecomAtZero::Unchanged,
        .cmdSuiteCaption = "Continuer",
        .lastWindow = false,
        .exitPicture = ExitPicture::Stop,
        .services = {
            {"CUISINES", 2400, 4440, 1695},
            {"HÔTEL", 4800, 4560, 1695},
            {"RESTAURANT", 7320, 4440, 1695},
        },
        .groups = {
            {"Chef", -1, true, {
                {"Patron Hôtelier Restaurateur", 2550, 1950, 4920, 3600},
                {"Gestionnaire", 4425, 600, 7560, 3600},
            }},
            {"CUI", 0, true, {
                {"Chef de cuisine", 6225, 1275, 2520, 5160},
                {"Cuisinier", 750, 1275, 2520, 5760},
                {"Commis de cuisine", 4425, 1275, 2520, 6360},
                {"Apprenti Cuisinier", 2550, 600, 960, 6360, 1335},
            }},
            {"HOT", 1, true, {
                {"Réceptionnaire", 6225, 1950, 4920, 5280},
                {"Groom Bagagiste", 2550, 1275, 4920, 5880},
                {" Lingère", 750, 1950, 5640, 6480},
            }},
            {"RES", 2, true, {
                {"Maître d'hôtel", 6225, 600, 7440, 5160},
                {"Chef de rang", 750, 600, 7440, 5760},
                {"Employé de restaurant", 4425, 1950, 7440, 6360},
            }},
        },
        .lines = {
            {"Ligne1", -1, 3240, 6240, 3240, 6360},
            {"Ligne2", 0, 3240, 4920, 3240, 5160},
            {"Ligne3", -1, 2280, 6600, 2520, 6600},
            {"Ligne4", -1, 3240, 5640, 3240, 5760},
            {"Ligne5", 0, 5640, 4080, 5640, 4560},
            {"Ligne6", -1, 3240, 4320, 8160, 4320},
            {"Ligne2", 1, 5640, 5040, 5640, 5280},
            {"Ligne2", 2, 8160, 4920, 8160, 5160},
            {"Ligne2", 3, 8160, 5640, 8160, 5760},
            {"Ligne2", 4, 5640, 5760, 5640, 5880},
            {"Ligne2", 5, 7560, 3840, 6360, 3840},
            {"Ligne2", 6, 8160, 6240, 8160, 6360},
            {"Ligne5", 1, 3240, 4320, 3240, 4440},
            {"Ligne5", 2, 8160, 4320, 8160, 4440},
        },
    };
    // Returned by reference like the others; the caller must not outlive the program, which a
    // static never does.
    return d;
}

// Builds the building-site chart, fourth in the chain, once.
const ChartDescription& chantierChart() {
    // Only this chart sets serviceCaptionOnST, so a service error on an ST box shows ERREUR de
    // SERVICE. Three groups are free (ST, SMS, SC), so any of their labels fits any empty box of
    // that group, while Chef, SEV and SSL stay ordered. There is a single management job and five
    // services with no council box. The ComSuivant button is 975 twips wide, against 855 on the
    // first three windows.
    static const ChartDescription d{
        .formName = "FrmChantier",
        .title = "GRAND CHANTIER",
        .titleName = "Etiquette9",
        .chefBoxesName = "EtiChef",
        .clientWidth = 10935, .clientHeight = 7845,
        .titleRect = {600, 3600, 2775, 375},
        .instructionLeft = 360,
        .etiErreur = {9000, 1080}, .etiErr2 = {8400, 1800}, .shapErreur = {8760, 840}, .cadScore = {4050, 2100},
        .hasSuivant = true, .suivant = {8280, 6600, 975, 375},
        .dessin1 = {9480, 6480},
        .labelWidth = 1335,
        .serviceFontPoints = 8.25,
        .errorStyle = ErrorStyle::Plain,
        .serviceErrorSeconds = 1, .positionErrorSeconds = 2,
        .serviceCaptionOnST = true,
        .recomAtZero = RecomAtZero::Unchanged,
        .cmdSuiteCaption = "Continuer",
        .lastWindow = false,
        .exitPicture = ExitPicture::Stop,
        .services = {
            {"Bureau d'études", 1080, 4200, 1335},
            {"GROS OEUVRE", 2880, 4680, 1335},
            {"SECOND OEUVRE", 4560, 4680, 1335},
            {"Service administratif", 6360, 4560, 1575},
            {"Service médico-social", 8160, 3840, 1695},
        },
        .groups = {
            {"Chef", -1, true, {
                {"Chef de chantier", 3600, 1950, 4680, 3840},
            }},
            {"SEV", 0, true, {
                {"Architecte", 480, 525, 1080, 4920},
                {"Géomètre", 2040, 1950, 1080, 5640},
                {"Dessinateur", 6750, 1275, 1080, 6360},
            }},
            {"ST", 1, false, {
                {"Conducteur d'engins", 3600, 1275, 2880, 5400},
                {"Grutier", 5160, 525, 2880, 6000},
                {"Coffreur", 6720, 1950, 2880, 6600},
            }},
            {"SSL", 3, true, {
                {"Responsable du personnel", 525, 1950, 6480, 5280},
                {"Assistant de direction", 5175, 1275, 6480, 5880},
                {"Aide comptable", 2040, 1275, 6480, 6480},
            }},
            {"SMS", 2, false, {
                {"Electricien", 3600, 525, 4560, 5400},
                {"Plombier", 525, 1275, 4560, 6000},
                {"  Plâtrier  Peintre", 6750, 525, 4560, 6600},
            }},
            {"SC", 4, false, {
                {"Infirmière", 5175, 1950, 8280, 4560},
                {"Assistante Sociale", 2040, 525, 8280, 5160},
            }},
        },
        .lines = {
            {"Ligne1", -1, 1680, 4680, 1680, 4920},
            {"Ligne2", 0, 3480, 5160, 3480, 5400},
            {"Ligne3", 0, 1680, 5400, 1680, 5640},
            {"Ligne2", 1, 5160, 5160, 5160, 5400},
            {"Ligne2", 2, 7080, 5040, 7080, 5280},
            {"Ligne2", 3, 8880, 4320, 8880, 4560},
            {"Ligne2", 5, 7080, 5760, 7080, 5880},
            {"Ligne3", 1, 1680, 6120, 1680, 6360},
            {"Ligne3", 2, 2400, 4440, 4680, 4080},
            {"Ligne2", 10, 6000, 4080, 7080, 4560},
            {"Ligne2", 4, 7080, 6360, 7080, 6480},
        },
    };
    // The same object is returned on every call, so comparing the addresses of two results tells
    // whether they are the same window.
    return d;
}

// Builds the department store chart, the last of the chain, once.
const ChartDescription& magasinChart() {
    // hasSuivant is false, so this window has no ComSuivant and its zeroed suivant rectangle
    // places nothing. As lastWindow, its Quitter button ends the program, and the FIN door ends it
    // at once rather than asking as the STOP sign does. On an error-free result, Recommencer is
    // hidden unless the completing drop lands on the management box. There are four services and
    // 12 jobs, and only SMS is free. The error controls sit 30 twips further left than elsewhere
    // (8970 against 9000).
    static const ChartDescription d{
        .formName = "FrmMagasin",
        .title = "GRAND MAGASIN",
        .titleName = "Etiquette9",
        .chefBoxesName = "EtiChef",
        .clientWidth = 11160, .clientHeight = 7710,
        .titleRect = {840, 3720, 2655, 375},
        .instructionLeft = 360,
        .etiErreur = {8970, 1080}, .etiErr2 = {8370, 1800}, .shapErreur = {8730, 840}, .cadScore = {3750, 2100},
        .hasSuivant = false, .suivant = {0, 0, 0, 0},
        .dessin1 = {9480, 6720},
        .labelWidth = 1335,
        .serviceFontPoints = 8.25,
        .errorStyle = ErrorStyle::Plain,
        .serviceErrorSeconds = 1, .positionErrorSeconds = 2,
        .serviceCaptionOnST = false,
        .recomAtZero = RecomAtZero::HiddenUnlessChef,
        .cmdSuiteCaption = "Quitter",
        .lastWindow = true,
        .exitPicture = ExitPicture::Fin,
        .services = {
            {"Service Administratif", 1080, 4440, 1335},
            {"Service Commercial", 3240, 4800, 1335},
            {"Service Caisses", 5280, 4800, 1335},
            {"Service Appro- visionnement", 7440, 4800, 1335},
        },
        .groups = {
            {"Chef", -1, true, {
                {"Directeur Général", 4350, 1950, 4800, 3840},
            }},
            {"SEV", 0, true, {
                {"Chef du personnel", 825, 600, 1080, 5160},
                {"Controleur de gestion", 2550, 1950, 1080, 5760},
                {"Comptable", 6225, 1275, 1080, 6360},
            }},
            {"ST", 1, true, {
                {"Chef de rayon", 4350, 1275, 3240, 5520},
                {"Vendeur", 6225, 600, 3240, 6120},
                {"Employé de libre service", 6225, 1950, 3240, 6720},
            }},
            {"SSL", 2, true, {
                {"Responsable de caisse", 825, 1920, 5280, 5520},
                {"Caissière", 2550, 1275, 5280, 6120},
            }},
            {"SMS", 3, false, {
                {"Responsable des achats", 4350, 600, 7440, 5520},
                {"Chauffeur Livreur", 825, 1275, 7440, 6120},
                {"Magasinier", 2550, 600, 7440, 6720},
            }},
        },
        .lines = {
            {"Ligne2", 5, 8040, 6000, 8040, 6120},
            {"Ligne2", 4, 5880, 6000, 5880, 6120},
            {"Ligne2", 2, 8040, 5280, 8040, 5520},
            {"Ligne2", 1, 5880, 5280, 5880, 5520},
            {"Ligne5", -1, 4800, 4200, 2400, 4680},
            {"Ligne4", -1, 3840, 6000, 3840, 6120},
            {"Ligne3", 0, 1680, 5640, 1680, 5760},
            {"Ligne2", 0, 3840, 5280, 3840, 5520},
            {"Ligne1", -1, 1680, 4920, 1680, 5160},
            {"Ligne3", 1, 1680, 6240, 1680, 6360},
            {"Ligne3", 2, 3840, 6600, 3840, 6720},
            {"Ligne3", 3, 8040, 6600, 8040, 6720},
        },
    };
    // Once built, the store chart is fixed for the rest of the run like the other four.
    return d;
}

// Returns the five descriptions in the order of the chain, college first and department store
// last.
const QList<const ChartDescription*>& allCharts() {
    // Building the list calls each chart function, so all five statics exist before the list does.
    // The list is built only once, and its pointers stay valid for the whole run because they
    // point at function-local statics.
    static const QList<const ChartDescription*> all{&collegeChart(), &mairieChart(), &hotelChart(),
                                                    &chantierChart(), &magasinChart()};
    // Callers get the one shared list by reference, never a new one.
    return all;
}

} // namespace organigramme
