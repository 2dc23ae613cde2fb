// The organisation charts, driven with real mouse drags across the five
// workplace windows.
#include "assets/orgcharts/layout.h"
#include "assets/orgcharts/pictures.h"
#include "forms/dragdrop.h"
#include "orgcharts/organigr1.h"
#include "orgcharts/organigramme.h"
#include "testing/testing.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>
#include <set>

using namespace forms;
using namespace organigramme;

namespace {

// Index of each workplace window in play order. windowName reads allCharts() at this index, so the
// order must match that table. The data loops run Clg..Magasin inclusive to cover all five
// windows.
enum Window { Clg, Mairie, Hotel, Chantier, Magasin };

// Any value the cases do not name, out-of-range values included, falls to the department store
// window through the default branch. Forms::get hands back a reference, so every caller reaches
// the same window object.
ChartWindow& chart(int w) {
    switch (w) {
    case Clg: return Forms::get<FrmClg>();
    case Mairie: return Forms::get<FrmMairie>();
    case Hotel: return Forms::get<FrmHotel>();
    case Chantier: return Forms::get<FrmChantier>();
    default: return Forms::get<FrmMagasin>();
    }
}

// Uses show(), not the showModal the chain uses, so the call returns at once. The test then drives
// the window directly with drags and clicks.
ChartWindow& open(int w) {
    ChartWindow& f = chart(w);
    f.show();
    return f;
}

// The form name from the chart engine's table. It tags the data rows, and resultFrames compares it
// with a fetched name to turn that name back into a Window index.
const char* windowName(int w) { return allCharts()[w]->formName; }

// Label i and box i of the same group code belong together: EtiMChef(0) goes to EtiChef(0) in the
// tables. The rank i indexes the group's control array.
Label* label(ChartWindow& f, const QString& code, int i) { return f.jobLabels(code)[i]; }
Label* box(ChartWindow& f, const QString& code, int i) { return f.boxes(code)[i]; }

// Right placement is boxCode == code, with k == i in an ordered group; in a free group any empty
// box of the group takes the label. Every other pairing is judged as an error.
void drop(ChartWindow& f, const QString& code, int i, const QString& boxCode, int k) {
    testing::dragDrop(label(f, code, i), box(f, boxCode, k));
}

// The idle look of a job label, given through bgr as in the tables. redOnWhite below is the look
// of a label that is being dragged or judged, as positionError and
// dropOnTitleOrInstructionChangesNothing check.
bool whiteOnGreen(Label* l) {
    return l->foreColor() == bgr(0xFFFFFF) && l->backColor() == bgr(0x008000);
}
bool redOnWhite(Label* l) {
    return l->foreColor() == bgr(0x0000FF) && l->backColor() == bgr(0xFFFFFF);
}

// Every job of the window, the management group last or first.
QList<QPair<QString, int>> jobs(const ChartDescription& d, bool chefLast) {
    // Each pair is (group code, rank). Within each part the order follows d.groups and then rising
    // rank, so an ordered group is always filled from rank 0 downward and every drop is accepted.
    QList<QPair<QString, int>> all, chef;
    for (const Group& g : d.groups)
        for (int i = 0; i < int(g.jobs.size()); ++i)
            (QLatin1String(g.code) == QLatin1String("Chef") ? chef : all) << qMakePair(QString::fromLatin1(g.code), i);
    // chefLast decides whether the chart's final drop lands on the management group, which changes
    // the score text (see result_data).
    return chefLast ? all + chef : chef + all;
}

// Places every job right, the last drop on the management group or not.
void complete(ChartWindow& f, bool onChef) {
    // Each label goes to its own box (same code, same rank), so every drop is right whether the
    // group is ordered or free. Errors counted earlier stay counted, and the last drop shows the
    // score frame.
    for (const auto& [code, i] : jobs(f.description(), onChef)) drop(f, code, i, code, i);
}

// A script step that runs once the window is on screen. The end of a chart
// handles the events already queued, the script's next steps among them:
// the steps after a completed chart wait for their own window.
template <class W> void whenShown(const std::function<void()>& f) {
    // Polls through 5 ms single-shot timers until window W is both present and visible, then runs
    // f. exists is tested before get, so the poll reaches the window only once it is there.
    if (Forms::exists<W>() && Forms::get<W>().isVisible()) f();
    else QTimer::singleShot(5, [f] { whenShown<W>(f); });
}
// f is copied into the returned lambda and into each retry, so anything it captures by reference
// must outlive the wait. runScript can call the result at its usual time while the real work waits
// for W.
template <class W> std::function<void()> onceShown(std::function<void()> f) {
    return [f] { whenShown<W>(f); };
}

// Two groups of the window other than "Chef".
QPair<QString, QString> twoServices(const ChartDescription& d) {
    // Returns the first two non-Chef codes in description order. Each table above lists at least
    // three non-Chef groups, so codes[0] and codes[1] always exist for these windows.
    QStringList codes;
    for (const Group& g : d.groups)
        if (QLatin1String(g.code) != QLatin1String("Chef")) codes << QString::fromLatin1(g.code);
    return {codes[0], codes[1]};
}

// How a control of a chart reads in the tables below: its name (with its
// index in its array), its place and its size in twips.
QString named(const Control* c) { return c->index >= 0 ? QStringLiteral("%1(%2)").arg(c->name).arg(c->index) : c->name; }
// Left, top, width and height as the control reports them, in twips like the tables.
QString placed(const Control* c) {
    return QStringLiteral("%1,%2 %3x%4").arg(c->left()).arg(c->top()).arg(c->width()).arg(c->height());
}
// Name, then the caption in brackets with its blanks kept, then the place: the service and job
// rows of the tables are written in this form.
QString described(const Label* l) { return QStringLiteral("%1 [%2] %3").arg(named(l), l->caption(), placed(l)); }

// The window's connecting lines, in the order they were made.
QList<Line*> linesOf(ChartWindow& f) {
    // Qt keeps children in insertion order, so the result follows creation order. Only Line
    // objects are kept, and the tables' line lists follow that order rather than sorting by name.
    QList<Line*> out;
    for (QObject* o : f.children())
        if (auto* l = dynamic_cast<Line*>(o)) out << l;
    return out;
}

// Every group code, in the order of the engine's table of arrays.
const QStringList kCodes = {"Chef", "SEV", "ST", "SSL", "SMS", "SC", "CUI", "HOT", "RES"};

// What the pupil sees of a control now: the window's last painted pixels
// over the control's rectangle.
QImage seen(ChartWindow& f, QWidget* c) {
    // Crops the last painted frame to the control's rectangle and converts it to RGB32, like
    // drawn(). The two images can then be compared pixel for pixel without failing on format
    // alone.
    return testing::shownPixels(&f).copy(c->geometry()).convertToFormat(QImage::Format_RGB32);
}
// The control as it draws itself now.
QImage drawn(QWidget* c) { return c->grab().toImage().convertToFormat(QImage::Format_RGB32); }
// The thresholds leave room for antialiased edges: strong red with little green or blue.
bool isRed(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
// Pixels of strong blue, the colour of the position line's letters.
int bluePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Strong blue with little red or green, so the black and grey of other text does not
            // count.
            if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ++n;
        }
    return n;
}

// During an error's pause: the window shows "ERREUR" (or its other
// caption) as the label draws it, the position line or not, the red frame
// around it or not, and the dragged label still marked.
void checkErrorShown(ChartWindow& f, Label* dragged, bool position, bool framed) {
    // Matching painted pixels against the control's own grab proves that the error caption and the
    // dragged label were repainted before the pause began, not only changed in memory.
    QCOMPARE(seen(f, f.EtiErreur), drawn(f.EtiErreur));
    QCOMPARE(seen(f, dragged), drawn(dragged));
    // More than 30 strong-blue pixels over EtiErr2 counts as the position line being on screen;
    // the threshold keeps stray bluish pixels from passing for its text.
    QCOMPARE(bluePixels(seen(f, f.EtiErr2)) > 30, position);
    const QRect frame = f.ShapErreur->geometry();
    const QImage shown = testing::shownPixels(&f);
    // Two points are sampled where the frame's border runs: 8 pixels in from its left edge at mid
    // height, and 4 pixels down from its top at mid width. Both must be red exactly when the frame
    // is expected.
    QCOMPARE(isRed(shown.pixelColor(frame.left() + 8, frame.center().y())), framed);
    QCOMPARE(isRed(shown.pixelColor(frame.center().x(), frame.top() + 4)), framed);
}

// Each window as its tables give it (twips; captions exact, blanks
// included): the placement of its controls, its service boxes, its groups
// (the service box each hangs under, ordered or free), its jobs (label in
// the pool and box in the chart, by group and rank) and its connecting
// lines.
struct ChartTable {
    // Window enum value of the chart.
    int w;
    // Client size, the main controls and NbMetiers, in the order chartsAsTheirTables builds them.
    // "ComSuivant none" marks the window without that button.
    QStringList placement;
    // The service boxes in Service array order.
    QStringList services;
    // Point size of the bold service captions; the hotel's is larger than the others'.
    double servicePoints;
    // "code service ordered|free" rows. The management group reads "-" because its service is -1.
    QStringList groups;
    // "label -> box" rows, in kCodes order and then by rank.
    QStringList jobs;
    // "name x1,y1 x2,y2" rows in creation order; the trailing comments name the controls each line
    // joins.
    QStringList lines;
};
// A function-local static, built on first call and shared by chartsAsTheirTables_data and
// resultFrames_data. Rows are compared exactly with what the window shows, so every caption is
// kept letter for letter, blanks included.
const QList<ChartTable>& chartTables() {
    static const QList<ChartTable> tables = {
        {int(Clg),
         QStringList{"client 11025x7680", "Etiquette9 [COLLEGE] 690,3720 1575x375", "Etiquette8 240,2880 9495x375", "EtiErreur 9000,840 1335x375", "EtiErr2 8400,1560 2535x615", "ShapErreur 8760,600 1695x735", "CadScore 3525,2325 3615x2175", "ComSuivant 9450,6075 855x375", "Dessin1 9600,6675 480x480", "NbMetiers 15"},
         QStringList{
             "Service(0) [   Entretien et services] 1170,4800 1335x495",
             "Service(1) [INTENDANCE] 2850,5040 1335x495",
             "Service(2) [VIE SCOLAIRE] 4530,5040 1335x495",
             "Service(3) [ENSEIGNEMENT] 6090,5040 1575x495",
             "Service(4) [Autres services] 7890,4680 1335x495",
             "Service(5) [  Conseil d'Administration] 2610,4200 1455x495",
         },
         8.25,
         QStringList{
             "Chef - ordered",
             "SEV 0 ordered",
             "ST 1 ordered",
             "SSL 3 free",
             "SMS 2 ordered",
             "SC 4 free",
         },
         QStringList{
             "EtiMChef(0) [Principal] 3645,1965 1335x495 -> EtiChef(0) 4890,3600 1335x495",
             "EtiMChef(1) [Principal Adjoint] 5205,1245 1335x495 -> EtiChef(1) 4890,4320 1335x495",
             "EtiMChef(2) [Secrétaire d'Administration] 6765,1245 1335x495 -> EtiChef(2) 6570,3960 1335x495",
             "EtiMEV(0) [Agent Chef] 525,525 1335x495 -> EtiSEV(0) 1170,5400 1335x495",
             "EtiMEV(1) [Cuisinier] 2085,1965 1335x495 -> EtiSEV(1) 1170,6000 1335x495",
             "EtiMEV(2) [Agent de service] 6765,525 1335x495 -> EtiSEV(2) 1170,6600 1335x495",
             "EtiMT(0) [Attaché d'intendance] 3645,1245 1335x495 -> EtiST(0) 2850,5760 1335x495",
             "EtiMT(1) [Secrétaire d'intendance] 5205,525 1335x495 -> EtiST(1) 2850,6360 1335x495",
             "EtiMSL(0) [Documentaliste] 525,1965 1335x495 -> EtiSSL(0) 6210,5760 1335x495",
             "EtiMSL(1) [Professeur] 2085,1245 1335x495 -> EtiSSL(1) 6210,6360 1335x495",
             "EtiMMS(0) [Conseiller d'Education] 3645,525 1335x495 -> EtiSMS(0) 4530,5760 1335x495",
             "EtiMMS(1) [Surveillant] 525,1245 1335x495 -> EtiSMS(1) 4530,6360 1335x495",
             "EtiMC(0) [Infirmière] 5205,1965 1335x495 -> EtiSC(0) 7890,5400 1335x495",
             "EtiMC(1) [Assistante Sociale] 2085,525 1335x495 -> EtiSC(1) 7890,6000 1335x495",
             "EtiMC(2) [Conseiller d'Orientation] 6765,1965 1335x495 -> EtiSC(2) 7890,6600 1335x495",
         },
         QStringList{
             "Ligne1 1770,5280 1770,5400",  // service box 0 - EtiSEV 0
             "Ligne2(0) 3450,5520 3450,5760",  // service box 1 - EtiST 0
             "Ligne3(0) 1770,5880 1770,6000",  // EtiSEV 0 - EtiSEV 1
             "Ligne4 3450,6240 3450,6360",  // EtiST 0 - EtiST 1
             "Ligne2(1) 5130,5520 5130,5760",  // service box 2 - EtiSMS 0
             "Ligne2(2) 6810,5520 6810,5760",  // service box 3 - EtiSSL 0
             "Ligne2(3) 8490,5160 8490,5400",  // service box 4 - EtiSC 0
             "Ligne2(4) 5130,6240 5130,6360",  // EtiSMS 0 - EtiSMS 1
             "Ligne3(2) 2490,5040 2850,5280",  // service box 0 - service box 1
             "Ligne5 5490,4080 5490,4320",  // EtiChef 0 - EtiChef 1
             "Ligne7 6210,3960 6570,4080",  // EtiChef 0 - EtiChef 2
             "Ligne6 4050,4440 4890,3960",  // service box 5 - EtiChef 0
         }},
        {int(Mairie),
         QStringList{"client 11130x7650", "Etiquette9 [MAIRIE] 720,3720 1455x375", "Etiquette8 360,2880 9495x375", "EtiErreur 9000,945 1335x375", "EtiErr2 8400,1665 2535x615", "ShapErreur 8760,705 1695x735", "CadScore 3900,1875 3615x2175", "ComSuivant 9120,6120 855x375", "Dessin1 9360,6720 480x480", "NbMetiers 12"},
         QStringList{
             "Service(0) [Service Espaces verts] 960,5160 1335x495",
             "Service(1) [Service Technique] 2640,5160 1335x495",
             "Service(2) [Service Sports et Loisirs] 4320,5160 1335x495",
             "Service(3) [Service Médico Social] 6000,5160 1335x495",
             "Service(4) [Sercice Comptabilité] 7680,5160 1335x495",
             "Service(5) [  Conseil Municipal] 2520,4200 1215x495",
         },
         8.25,
         QStringList{
             "Chef - ordered",
             "SEV 0 ordered",
             "ST 1 ordered",
             "SSL 2 free",
             "SMS 3 ordered",
             "SC 4 ordered",
         },
         QStringList{
             "EtiMChef(0) [Maire] 4500,1950 1335x495 -> EtiChef(0) 4560,3720 1335x495",
             "EtiMChef(1) [Secrétaire Général] 6300,1200 1335x495 -> EtiChef(1) 4560,4440 1335x495",
             "EtiMEV(0) [Jardinier paysagiste] 900,525 1335x495 -> EtiSEV(0) 960,5880 1335x495",
             "EtiMEV(1) [Jardinier] 2700,1950 1335x495 -> EtiSEV(1) 960,6480 1335x495",
             "EtiMT(0) [Ingénieur bureau études] 4500,1200 1335x495 -> EtiST(0) 2640,5880 1335x495",
             "EtiMT(1) [Géomètre] 6300,525 1335x495 -> EtiST(1) 2640,6480 1335x495",
             "EtiMSL(0) [Moniteur de sport] 900,1950 1335x495 -> EtiSSL(0) 4320,5880 1335x495",
             "EtiMSL(1) [Animateur Socio-culturel] 2700,1200 1335x495 -> EtiSSL(1) 4320,6480 1335x495",
             "EtiMMS(0) [   Médecin chef] 4500,525 1335x495 -> EtiSMS(0) 6000,5880 1335x495",
             "EtiMMS(1) [Infirmière puéricultrice] 900,1275 1335x495 -> EtiSMS(1) 6000,6480 1335x495",
             "EtiMC(0) [Comptable] 6300,1950 1335x495 -> EtiSC(0) 7680,5880 1335x495",
             "EtiMC(1) [Aide Comptable] 2700,525 1335x495 -> EtiSC(1) 7680,6480 1335x495",
         },
         QStringList{
             "Ligne1 1560,5640 1560,5880",  // service box 0 - EtiSEV 0
             "Ligne2(0) 3240,5640 3240,5880",  // service box 1 - EtiST 0
             "Ligne3 1560,6360 1560,6480",  // EtiSEV 0 - EtiSEV 1
             "Ligne4 3240,6360 3240,6480",  // EtiST 0 - EtiST 1
             "Ligne5 5160,4200 5160,4440",  // EtiChef 0 - EtiChef 1
             "Ligne6 3720,4440 4560,3960",  // service box 5 - EtiChef 0
             "Ligne2(1) 4920,5640 4920,5880",  // service box 2 - EtiSSL 0
             "Ligne2(2) 6600,5640 6600,5880",  // service box 3 - EtiSMS 0
             "Ligne2(3) 8280,5640 8280,5880",  // service box 4 - EtiSC 0
             "Ligne2(5) 6600,6360 6600,6480",  // EtiSMS 0 - EtiSMS 1
             "Ligne2(6) 8280,6360 8280,6480",  // EtiSC 0 - EtiSC 1
         }},
        {int(Hotel),
         QStringList{"client 11085x7725", "EtiTitre [HOTEL RESTAURANT] 600,3600 2175x735", "Etiquette8 360,2880 9495x375", "EtiErreur 9000,960 1335x375", "EtiErr2 8400,1680 2535x615", "ShapErreur 8760,720 1695x735", "CadScore 3600,2025 3615x2175", "ComSuivant 9480,6120 855x375", "Dessin1 9720,6600 480x480", "NbMetiers 12"},
         QStringList{
             "Service(0) [CUISINES] 2400,4440 1695x495",
             "Service(1) [HÔTEL] 4800,4560 1695x495",
             "Service(2) [RESTAURANT] 7320,4440 1695x495",
         },
         9.75,
         QStringList{
             "Chef - ordered",
             "CUI 0 ordered",
             "HOT 1 ordered",
             "RES 2 ordered",
         },
         QStringList{
             "EtiMChef(0) [Patron Hôtelier Restaurateur] 2550,1950 1455x495 -> EtiSChef(0) 4920,3600 1455x495",
             "EtiMChef(1) [Gestionnaire] 4425,600 1455x495 -> EtiSChef(1) 7560,3600 1455x495",
             "EtiMCUI(0) [Chef de cuisine] 6225,1275 1455x495 -> EtiSCUI(0) 2520,5160 1455x495",
             "EtiMCUI(1) [Cuisinier] 750,1275 1455x495 -> EtiSCUI(1) 2520,5760 1455x495",
             "EtiMCUI(2) [Commis de cuisine] 4425,1275 1455x495 -> EtiSCUI(2) 2520,6360 1455x495",
             "EtiMCUI(3) [Apprenti Cuisinier] 2550,600 1455x495 -> EtiSCUI(3) 960,6360 1335x495",
             "EtiMHOT(0) [Réceptionnaire] 6225,1950 1455x495 -> EtiSHOT(0) 4920,5280 1455x495",
             "EtiMHOT(1) [Groom Bagagiste] 2550,1275 1455x495 -> EtiSHOT(1) 4920,5880 1455x495",
             "EtiMHOT(2) [ Lingère] 750,1950 1455x495 -> EtiSHOT(2) 5640,6480 1455x495",
             "EtiMRES(0) [Maître d'hôtel] 6225,600 1455x495 -> EtiSRES(0) 7440,5160 1455x495",
             "EtiMRES(1) [Chef de rang] 750,600 1455x495 -> EtiSRES(1) 7440,5760 1455x495",
             "EtiMRES(2) [Employé de restaurant] 4425,1950 1455x495 -> EtiSRES(2) 7440,6360 1455x495",
         },
         QStringList{
             "Ligne1 3240,6240 3240,6360",  // EtiSCUI 1 - EtiSCUI 2
             "Ligne2(0) 3240,4920 3240,5160",  // service box 0 - EtiSCUI 0
             "Ligne3 2280,6600 2520,6600",  // EtiSCUI 3 - EtiSCUI 2
             "Ligne4 3240,5640 3240,5760",  // EtiSCUI 0 - EtiSCUI 1
             "Ligne5(0) 5640,4080 5640,4560",  // EtiSChef 0 - service box 1
             "Ligne6 3240,4320 8160,4320",  // above service box 0 - above service box 2
             "Ligne2(1) 5640,5040 5640,5280",  // service box 1 - EtiSHOT 0
             "Ligne2(2) 8160,4920 8160,5160",  // service box 2 - EtiSRES 0
             "Ligne2(3) 8160,5640 8160,5760",  // EtiSRES 0 - EtiSRES 1
             "Ligne2(4) 5640,5760 5640,5880",  // EtiSHOT 0 - EtiSHOT 1
             "Ligne2(5) 7560,3840 6360,3840",  // EtiSChef 1 - EtiSChef 0
             "Ligne2(6) 8160,6240 8160,6360",  // EtiSRES 1 - EtiSRES 2
             "Ligne5(1) 3240,4320 3240,4440",  // above service box 0 - service box 0
             "Ligne5(2) 8160,4320 8160,4440",  // above service box 2 - service box 2
         }},
        {int(Chantier),
         QStringList{"client 10935x7845", "Etiquette9 [GRAND CHANTIER] 600,3600 2775x375", "Etiquette8 360,2880 9495x375", "EtiErreur 9000,1080 1335x375", "EtiErr2 8400,1800 2535x615", "ShapErreur 8760,840 1695x735", "CadScore 4050,2100 3615x2175", "ComSuivant 8280,6600 975x375", "Dessin1 9480,6480 480x480", "NbMetiers 15"},
         QStringList{
             "Service(0) [Bureau d'études] 1080,4200 1335x495",
             "Service(1) [GROS OEUVRE] 2880,4680 1335x495",
             "Service(2) [SECOND OEUVRE] 4560,4680 1335x495",
             "Service(3) [Service administratif] 6360,4560 1575x495",
             "Service(4) [Service médico-social] 8160,3840 1695x495",
         },
         8.25,
         QStringList{
             "Chef - ordered",
             "SEV 0 ordered",
             "ST 1 free",
             "SSL 3 ordered",
             "SMS 2 free",
             "SC 4 free",
         },
         QStringList{
             "EtiMChef(0) [Chef de chantier] 3600,1950 1335x495 -> EtiChef(0) 4680,3840 1335x495",
             "EtiMEV(0) [Architecte] 480,525 1335x495 -> EtiSEV(0) 1080,4920 1335x495",
             "EtiMEV(1) [Géomètre] 2040,1950 1335x495 -> EtiSEV(1) 1080,5640 1335x495",
             "EtiMEV(2) [Dessinateur] 6750,1275 1335x495 -> EtiSEV(2) 1080,6360 1335x495",
             "EtiMT(0) [Conducteur d'engins] 3600,1275 1335x495 -> EtiST(0) 2880,5400 1335x495",
             "EtiMT(1) [Grutier] 5160,525 1335x495 -> EtiST(1) 2880,6000 1335x495",
             "EtiMT(2) [Coffreur] 6720,1950 1335x495 -> EtiST(2) 2880,6600 1335x495",
             "EtiMSL(0) [Responsable du personnel] 525,1950 1335x495 -> EtiSSL(0) 6480,5280 1335x495",
             "EtiMSL(1) [Assistant de direction] 5175,1275 1335x495 -> EtiSSL(1) 6480,5880 1335x495",
             "EtiMSL(2) [Aide comptable] 2040,1275 1335x495 -> EtiSSL(2) 6480,6480 1335x495",
             "EtiMMS(0) [Electricien] 3600,525 1335x495 -> EtiSMS(0) 4560,5400 1335x495",
             "EtiMMS(1) [Plombier] 525,1275 1335x495 -> EtiSMS(1) 4560,6000 1335x495",
             "EtiMMS(2) [  Plâtrier  Peintre] 6750,525 1335x495 -> EtiSMS(2) 4560,6600 1335x495",
             "EtiMC(0) [Infirmière] 5175,1950 1335x495 -> EtiSC(0) 8280,4560 1335x495",
             "EtiMC(1) [Assistante Sociale] 2040,525 1335x495 -> EtiSC(1) 8280,5160 1335x495",
         },
         QStringList{
             "Ligne1 1680,4680 1680,4920",  // service box 0 - EtiSEV 0
             "Ligne2(0) 3480,5160 3480,5400",  // service box 1 - EtiST 0
             "Ligne3(0) 1680,5400 1680,5640",  // EtiSEV 0 - EtiSEV 1
             "Ligne2(1) 5160,5160 5160,5400",  // service box 2 - EtiSMS 0
             "Ligne2(2) 7080,5040 7080,5280",  // service box 3 - EtiSSL 0
             "Ligne2(3) 8880,4320 8880,4560",  // service box 4 - EtiSC 0
             "Ligne2(5) 7080,5760 7080,5880",  // EtiSSL 0 - EtiSSL 1
             "Ligne3(1) 1680,6120 1680,6360",  // EtiSEV 1 - EtiSEV 2
             "Ligne3(2) 2400,4440 4680,4080",  // service box 0 - EtiChef 0
             "Ligne2(10) 6000,4080 7080,4560",  // EtiChef 0 - service box 3
             "Ligne2(4) 7080,6360 7080,6480",  // EtiSSL 1 - EtiSSL 2
         }},
        {int(Magasin),
         QStringList{"client 11160x7710", "Etiquette9 [GRAND MAGASIN] 840,3720 2655x375", "Etiquette8 360,2880 9495x375", "EtiErreur 8970,1080 1335x375", "EtiErr2 8370,1800 2535x615", "ShapErreur 8730,840 1695x735", "CadScore 3750,2100 3615x2175", "ComSuivant none", "Dessin1 9480,6720 480x480", "NbMetiers 12"},
         QStringList{
             "Service(0) [Service Administratif] 1080,4440 1335x495",
             "Service(1) [Service Commercial] 3240,4800 1335x495",
             "Service(2) [Service Caisses] 5280,4800 1335x495",
             "Service(3) [Service Appro- visionnement] 7440,4800 1335x495",
         },
         8.25,
         QStringList{
             "Chef - ordered",
             "SEV 0 ordered",
             "ST 1 ordered",
             "SSL 2 ordered",
             "SMS 3 free",
         },
         QStringList{
             "EtiMChef(0) [Directeur Général] 4350,1950 1335x495 -> EtiChef(0) 4800,3840 1335x495",
             "EtiMEV(0) [Chef du personnel] 825,600 1335x495 -> EtiSEV(0) 1080,5160 1335x495",
             "EtiMEV(1) [Controleur de gestion] 2550,1950 1335x495 -> EtiSEV(1) 1080,5760 1335x495",
             "EtiMEV(2) [Comptable] 6225,1275 1335x495 -> EtiSEV(2) 1080,6360 1335x495",
             "EtiMT(0) [Chef de rayon] 4350,1275 1335x495 -> EtiST(0) 3240,5520 1335x495",
             "EtiMT(1) [Vendeur] 6225,600 1335x495 -> EtiST(1) 3240,6120 1335x495",
             "EtiMT(2) [Employé de libre service] 6225,1950 1335x495 -> EtiST(2) 3240,6720 1335x495",
             "EtiMSL(0) [Responsable de caisse] 825,1920 1335x495 -> EtiSSL(0) 5280,5520 1335x495",
             "EtiMSL(1) [Caissière] 2550,1275 1335x495 -> EtiSSL(1) 5280,6120 1335x495",
             "EtiMMS(0) [Responsable des achats] 4350,600 1335x495 -> EtiSMS(0) 7440,5520 1335x495",
             "EtiMMS(1) [Chauffeur Livreur] 825,1275 1335x495 -> EtiSMS(1) 7440,6120 1335x495",
             "EtiMMS(2) [Magasinier] 2550,600 1335x495 -> EtiSMS(2) 7440,6720 1335x495",
         },
         QStringList{
             "Ligne2(5) 8040,6000 8040,6120",  // EtiSMS 0 - EtiSMS 1
             "Ligne2(4) 5880,6000 5880,6120",  // EtiSSL 0 - EtiSSL 1
             "Ligne2(2) 8040,5280 8040,5520",  // service box 3 - EtiSMS 0
             "Ligne2(1) 5880,5280 5880,5520",  // service box 2 - EtiSSL 0
             "Ligne5 4800,4200 2400,4680",  // EtiChef 0 - service box 0
             "Ligne4 3840,6000 3840,6120",  // EtiST 0 - EtiST 1
             "Ligne3(0) 1680,5640 1680,5760",  // EtiSEV 0 - EtiSEV 1
             "Ligne2(0) 3840,5280 3840,5520",  // service box 1 - EtiST 0
             "Ligne1 1680,4920 1680,5160",  // service box 0 - EtiSEV 0
             "Ligne3(1) 1680,6240 1680,6360",  // EtiSEV 1 - EtiSEV 2
             "Ligne3(2) 3840,6600 3840,6720",  // EtiST 1 - EtiST 2
             "Ligne3(3) 8040,6600 8040,6720",  // EtiSMS 1 - EtiSMS 2
         }},
    };
    return tables;
}

// A chart's tables as rows of a control table: every control they place
// (the result frame's controls apart, which resultFrames_data types), with
// its place and, where the table gives one, its caption; a line's place is
// the box of its two ends.
void chartRows(const ChartTable& t) {
    // Turns one ChartTable into testing::controlRow rows, so resultFrames checks the same tables
    // through controlDiffers as well.
    const QByteArray window = windowName(t.w);
    // Matches "Name(index) [caption] l,t wxh". Group 2 is the optional array index and group 3 the
    // optional caption. "Service(3) [ENSEIGNEMENT] 6090,5040 1575x495" gives index 3, caption
    // ENSEIGNEMENT and rectangle 6090,5040 1575x495.
    static const QRegularExpression placed(QStringLiteral(R"(^(\w+)(?:\((\d+)\))?(?: \[(.*)\])? (\d+),(\d+) (\d+)x(\d+)$)"));
    // Matches a line row, "Name(index) x1,y1 x2,y2", with the same optional index.
    static const QRegularExpression ends(QStringLiteral(R"(^(\w+)(?:\((\d+)\))? (\d+),(\d+) (\d+),(\d+)$)"));
    // The index is -1 when the name has no parentheses, as with "Ligne1". A caption is passed only
    // when the row bracketed one, and nullptr otherwise; an empty pair of brackets passes an empty
    // caption.
    auto add = [&](const QRegularExpressionMatch& m, const QRect& place, bool captioned) {
        const QByteArray name = m.captured(1).toLatin1();
        const QByteArray caption = m.captured(3).toUtf8();
        const int index = m.capturedStart(2) >= 0 ? m.captured(2).toInt() : -1;
        testing::controlRow(window, name, index, place, captioned ? caption.constData() : nullptr);
    };
    auto row = [&](const QString& text) {
        const QRegularExpressionMatch m = placed.match(text);
        // A malformed row aborts the run at once rather than silently dropping a control from the
        // check.
        if (!m.hasMatch()) qFatal("not a control's place: %s", qPrintable(text));
        auto n = [&](int k) { return m.captured(k).toInt(); };
        add(m, QRect(n(4), n(5), n(6), n(7)), m.capturedStart(3) >= 0);
    };
    // The client size, NbMetiers and CadScore rows are skipped: they are not controls placed this
    // way, and CadScore's row comes from resultFrames_data. A "none" row names a control the
    // window lacks.
    for (const QString& p : t.placement)
        if (!p.startsWith(QLatin1String("client ")) && !p.startsWith(QLatin1String("NbMetiers ")) &&
            !p.startsWith(QLatin1String("CadScore ")) && !p.endsWith(QLatin1String(" none")))
            row(p);
    for (const QString& s : t.services) row(s);
    // Both sides of a job row are controls: the pool label with its caption and the chart box,
    // which has no caption in the table.
    for (const QString& j : t.jobs)
        for (const QString& side : j.split(QStringLiteral(" -> "))) row(side);
    for (const QString& l : t.lines) {
        const QRegularExpressionMatch m = ends.match(l);
        if (!m.hasMatch()) qFatal("not a line's ends: %s", qPrintable(l));
        // A line's rectangle spans its two ends in whatever order they come. "Ligne6 4050,4440
        // 4890,3960" gives 4050,3960 with size 840x480, and a vertical line has width 0.
        const QLine e(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        add(m, QRect(qMin(e.x1(), e.x2()), qMin(e.y1(), e.y2()), std::abs(e.dx()), std::abs(e.dy())), false);
    }
}

} // namespace

// Qt Test runs each private slot as a test with init before and cleanup after it. Each _data slot
// supplies the rows for the slot of the same name.
class TestOrganigramme : public QObject {
    Q_OBJECT
private slots:
    // The design fonts, as the program itself installs them at its start.
    void initTestCase() { forms::installFonts(); }
    void init() { testing::resetProgram(); }
    // The windows a run leaves go with it, the last test's too: none is
    // left undeleted when the program exits.
    void cleanup() { testing::resetProgram(); }

    void chartsAsTheirTables_data();
    void chartsAsTheirTables();
    void resultFrames_data();
    void resultFrames();
    void descriptionsAreConsistent_data();
    void descriptionsAreConsistent();
    void layoutAtLoad_data();
    void layoutAtLoad();
    void rightDrop_data();
    void rightDrop();
    void positionError_data();
    void positionError();
    void serviceError_data();
    void serviceError();
    void errorCaptionSetAtEachDisplay();
    void refusal_data();
    void refusal();
    void pressWithoutMoveGivesGreenBack();
    void dropOnTitleOrInstructionChangesNothing_data();
    void dropOnTitleOrInstructionChangesNothing();
    void result_data();
    void result();
    void recommencer_data();
    void recommencer();
    void inputDuringLastErrorDropped_data();
    void inputDuringLastErrorDropped();
    void exitPicture_data();
    void exitPicture();
    void finDoorEndsAtOnce();
    void chainThroughEveryWindow();
    void closeBoxEndsRun();
    void pauseEndsPastItsEnd();
    void pauseAcrossMidnight();
    void gallery();
};

// ---- the charts as their tables give them ----

// Each window as its tables give it (chartTables()).
void TestOrganigramme::chartsAsTheirTables_data() {
    // One row per ChartTable, tagged with the window's form name. The columns follow the struct's
    // fields in order.
    QTest::addColumn<int>("w");
    QTest::addColumn<QStringList>("placement");
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<double>("servicePoints");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<QStringList>("lines");
    for (const ChartTable& t : chartTables())
        QTest::newRow(windowName(t.w)) << t.w << t.placement << t.services << t.servicePoints << t.groups << t.jobs
                                       << t.lines;
}

// The result frame of each chart and what it holds, as the control tables
// place them inside the frame; then every other control of the chart.
void TestOrganigramme::resultFrames_data() {
    // controlColumns sets the columns that controlRow fills; resultFrames fetches "window" from
    // them.
    testing::controlColumns();
    using testing::controlRow;
    // Places go through whole pixels (15 twips each).
    auto grid = [](int l, int t, int w, int h) {
        return QRect(twips(px(l)), twips(px(t)), twips(px(w)), twips(px(h)));
    };
    // The look shared by every window's score label: bold 8.25-point MS Sans Serif in the given
    // colour.
    const QString score = testing::look(kMsSansSerif, 8.25, Bold, 0x00FFFF);
    // The frame is placed in window twips; its contents sit at the same values in every window.
    controlRow("FrmClg", "CadScore", -1, grid(3525, 2325, 3615, 2175), "");
    controlRow("FrmClg", "EtiScore", -1, grid(720, 360, 2175, 975), "", score);
    controlRow("FrmClg", "CmdRecom", -1, grid(240, 1680, 1575, 375), "Recommencer");
    controlRow("FrmClg", "CmdSuite", -1, grid(2160, 1680, 1215, 375), "Continuer");
    controlRow("FrmMairie", "CadScore", -1, grid(3900, 1875, 3615, 2175), "");
    controlRow("FrmMairie", "EtiScore", -1, grid(720, 360, 2175, 975), "", score);
    controlRow("FrmMairie", "CmdRecom", -1, grid(240, 1680, 1575, 375), "Recommencer");
    controlRow("FrmMairie", "CmdSuite", -1, grid(2160, 1680, 1215, 375), "Continuer");
    controlRow("FrmHotel", "CadScore", -1, grid(3600, 2025, 3615, 2175), "");
    controlRow("FrmHotel", "EtiScore", -1, grid(720, 360, 2175, 975), "", score);
    controlRow("FrmHotel", "CmdRecom", -1, grid(240, 1680, 1575, 375), "Recommencer");
    controlRow("FrmHotel", "CmdSuite", -1, grid(2160, 1680, 1215, 375), "Continuer");
    controlRow("FrmChantier", "CadScore", -1, grid(4050, 2100, 3615, 2175), "");
    controlRow("FrmChantier", "EtiScore", -1, grid(720, 360, 2175, 975), "", score);
    controlRow("FrmChantier", "CmdRecom", -1, grid(240, 1680, 1575, 375), "Recommencer");
    controlRow("FrmChantier", "CmdSuite", -1, grid(2160, 1680, 1215, 375), "Continuer");
    controlRow("FrmMagasin", "CadScore", -1, grid(3750, 2100, 3615, 2175), "");
    controlRow("FrmMagasin", "EtiScore", -1, grid(720, 360, 2175, 975), "", score);
    controlRow("FrmMagasin", "CmdRecom", -1, grid(240, 1680, 1575, 375), "Recommencer");
    // Only the last window's second button reads "Quitter"; result() checks the same caption after
    // completion.
    controlRow("FrmMagasin", "CmdSuite", -1, grid(2160, 1680, 1215, 375), "Quitter");
    // The rest of each window, as its tables place it.
    for (const ChartTable& t : chartTables()) chartRows(t);
}

// The rows carry the form name, which the loop maps back to a Window index through windowName. w
// stays -1 when no chart has that name, and the QVERIFY2 then names the window.
void TestOrganigramme::resultFrames() {
    QFETCH(QString, window);
    testing::FakeServices fake;
    int w = -1;
    for (int k = Clg; k <= Magasin; ++k)
        if (window == QLatin1String(windowName(k))) w = k;
    QVERIFY2(w >= 0, qPrintable(QStringLiteral("no chart %1").arg(window)));
    ChartWindow& f = open(w);
    // An empty string from controlDiffers means every row matched; any other text becomes the
    // failure message.
    const QString wrong = testing::controlDiffers(&f);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestOrganigramme::chartsAsTheirTables() {
    QFETCH(int, w);
    QFETCH(QStringList, placement);
    QFETCH(QStringList, services);
    QFETCH(double, servicePoints);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, jobs);
    QFETCH(QStringList, lines);
    testing::FakeServices fake;
    ChartWindow& f = open(w);

    // Built in the same order and format as the table's placement list, so a single QCOMPARE shows
    // any mismatch. The client size is the widget's pixel size converted to twips.
    QStringList shownPlacement = {
        QStringLiteral("client %1x%2").arg(twips(f.QWidget::width())).arg(twips(f.QWidget::height())),
        described(f.titleLabel()),
        named(f.Etiquette8) + ' ' + placed(f.Etiquette8),
        named(f.EtiErreur) + ' ' + placed(f.EtiErreur),
        named(f.EtiErr2) + ' ' + placed(f.EtiErr2),
        named(f.ShapErreur) + ' ' + placed(f.ShapErreur),
        named(f.CadScore) + ' ' + placed(f.CadScore),
        f.ComSuivant ? named(f.ComSuivant) + ' ' + placed(f.ComSuivant) : QStringLiteral("ComSuivant none"),
        named(f.Dessin1) + ' ' + placed(f.Dessin1),
        QStringLiteral("NbMetiers %1").arg(f.NbMetiers),
    };
    QCOMPARE(shownPlacement, placement);

    QStringList shownServices;
    for (Label* s : f.Service.items()) {
        shownServices << described(s);
        // The size is compared as a pixel size, which forms::font derives from the bold point
        // size, so fractional points such as 8.25 need no exact equality.
        QCOMPARE(s->font().pixelSize(), forms::font(QStringLiteral("MS Sans Serif"), servicePoints, true).pixelSize());
        QVERIFY(s->font().bold());
    }
    QCOMPARE(shownServices, services);

    QStringList shownGroups;
    for (const Group& g : f.description().groups)
        shownGroups << QStringLiteral("%1 %2 %3").arg(QLatin1String(g.code),
                                                     g.service < 0 ? QStringLiteral("-") : QString::number(g.service),
                                                     g.ordered ? QStringLiteral("ordered") : QStringLiteral("free"));
    QCOMPARE(shownGroups, groups);

    QStringList shownJobs;
    // kCodes order, not description order, sets the row order of the jobs table. A code a window
    // does not use adds no row, as the hotel's table shows.
    for (const QString& code : kCodes) {
        // Labels and boxes of a group must share the same set of indexes, so label i always has a
        // box i.
        QCOMPARE(f.boxes(code).indexes(), f.jobLabels(code).indexes());
        for (int i : f.jobLabels(code).indexes())
            shownJobs << described(label(f, code, i)) + QStringLiteral(" -> ") + named(box(f, code, i)) + ' ' +
                             placed(box(f, code, i));
    }
    QCOMPARE(shownJobs, jobs);

    QStringList shownLines;
    // Because lines come in creation order, the list comparison also checks the order in which the
    // window creates them.
    for (Line* l : linesOf(f)) {
        const QLine p = l->points();
        shownLines << QStringLiteral("%1 %2,%3 %4,%5").arg(named(l)).arg(p.x1()).arg(p.y1()).arg(p.x2()).arg(p.y2());
    }
    QCOMPARE(shownLines, lines);

    // Ordered or free, as the pupil finds it: label 1 of a group dropped on
    // its empty box 0 is a position error in an ordered group and placed in
    // a free one.
    for (const QString& g : groups) {
        const QString code = g.section(QLatin1Char(' '), 0, 0);
        const bool ordered = g.endsWith(QLatin1String("ordered"));
        // A group with a single label has no rank 1 to drop, so it is skipped.
        if (f.jobLabels(code).count() < 2) continue;
        // The counters are read before each drop, because the earlier groups in this loop have
        // already changed them.
        const int errors = f.NbErreurs, placedBefore = f.NbPlaces;
        const QString caption = label(f, code, 1)->caption();
        drop(f, code, 1, code, 0);
        QVERIFY2(f.NbErreurs == errors + (ordered ? 1 : 0), qPrintable(g));
        QVERIFY2(f.NbPlaces == placedBefore + (ordered ? 0 : 1), qPrintable(g));
        // In a free group box 0 now shows label 1's caption; in an ordered group it stays empty.
        QCOMPARE(box(f, code, 0)->caption(), ordered ? QString() : caption);
    }
}

// ---- descriptions ----

void TestOrganigramme::descriptionsAreConsistent_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("labels");
    QTest::addColumn<QString>("title");
    // The labels column is the job count, equal to the NbMetiers row of each table.
    QTest::newRow("FrmClg") << int(Clg) << 15 << QStringLiteral("COLLEGE");
    QTest::newRow("FrmMairie") << int(Mairie) << 12 << QStringLiteral("MAIRIE");
    QTest::newRow("FrmHotel") << int(Hotel) << 12 << QStringLiteral("HOTEL RESTAURANT");
    QTest::newRow("FrmChantier") << int(Chantier) << 15 << QStringLiteral("GRAND CHANTIER");
    QTest::newRow("FrmMagasin") << int(Magasin) << 12 << QStringLiteral("GRAND MAGASIN");
}

// Every group has as many boxes as labels, hangs under a real service box,
// and no two labels share a caption (the marking relies on it).
void TestOrganigramme::descriptionsAreConsistent() {
    QFETCH(int, w);
    QFETCH(int, labels);
    QFETCH(QString, title);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    const ChartDescription& d = f.description();
    QCOMPARE(int(f.NbMetiers), labels);
    QCOMPARE(f.titleLabel()->caption(), title);
    // Every chart has a management group.
    QVERIFY(d.group(QStringLiteral("Chef")));
    std::set<QString> captions;
    int total = 0;
    for (const Group& g : d.groups) {
        const QString code = QLatin1String(g.code);
        QCOMPARE(f.jobLabels(code).count(), int(g.jobs.size()));
        QCOMPARE(f.boxes(code).count(), f.jobLabels(code).count());
        // The management group hangs under no service box, so its service is -1; every other group
        // indexes a real Service box.
        if (code == QLatin1String("Chef")) QCOMPARE(g.service, -1);
        else QVERIFY2(g.service >= 0 && g.service < f.Service.count(), g.code);
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            // std::set::insert sets .second to false for a caption already seen, and the failure
            // message names the job's caption.
            QVERIFY2(captions.insert(label(f, code, i)->caption()).second, g.jobs[size_t(i)].caption);
            // Boxes start empty: a placement shows only as the job's caption appearing in its box.
            QVERIFY(box(f, code, i)->caption().isEmpty());
            ++total;
        }
    }
    QCOMPARE(total, labels);
}

// Every label and every box can be reached by the mouse (nothing lies over
// it), labels lie on the pool panel and boxes on the chart panel, and every
// caption fits its label at the window's font.
void TestOrganigramme::layoutAtLoad_data() { descriptionsAreConsistent_data(); }

void TestOrganigramme::layoutAtLoad() {
    QFETCH(int, w);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    // Hit-tests the control's centre in global coordinates as the drag manager does. It must
    // report this window and this very control, so a control lying over it fails the check.
    auto reachable = [&](Label* l) {
        Control* c = nullptr;
        QPoint local;
        Form* hit = DragManager::hitTest(l->mapToGlobal(l->rect().center()), &c, &local);
        return hit == &f && c == l;
    };
    // Measures the word-wrapped, horizontally centred caption inside the label's text rectangle.
    // It fits when the needed box is no wider and no taller than that rectangle.
    auto fits = [](Label* l) {
        const QFontMetrics fm(l->font());
        const QRect inner = l->textRect();
        const QRect need = fm.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, l->displayText());
        return need.width() <= inner.width() && need.height() <= inner.height();
    };
    // The pool and chart panels come from the layout header; labels must lie wholly on the first
    // and boxes on the second.
    const QRect pool = poolPanel(), chartArea = chartPanel();
    for (const Group& g : f.description().groups) {
        const QString code = QLatin1String(g.code);
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            Label* l = label(f, code, i);
            Label* b = box(f, code, i);
            QVERIFY2(reachable(l), qPrintable(l->caption()));
            QVERIFY2(reachable(b), qPrintable(l->caption()));
            QVERIFY2(pool.contains(l->geometry()), qPrintable(l->caption()));
            QVERIFY2(chartArea.contains(b->geometry()), qPrintable(l->caption()));
            QVERIFY2(fits(l), qPrintable(l->caption()));
            QVERIFY(whiteOnGreen(l));
            QVERIFY(l->isVisible());
        }
    }
    for (Label* s : f.Service.items()) {
        QVERIFY2(chartArea.contains(s->geometry()), qPrintable(s->caption()));
        QVERIFY2(fits(s), qPrintable(s->caption()));
    }
    for (Label* l : {f.titleLabel(), f.EtiErreur, f.EtiErr2}) QVERIFY2(fits(l), qPrintable(l->caption()));
    // The instruction line takes two lines; their last descenders touch the
    // label's lower edge.
    const QFontMetrics fm8(f.Etiquette8->font());
    // The instruction line is measured over the label's whole rectangle with the same wrapping as
    // its drawing.
    const int h8 =
        fm8.boundingRect(f.Etiquette8->rect(), Qt::AlignHCenter | Qt::TextWordWrap, f.Etiquette8->displayText()).height();
    // A height above one line spacing means at least two lines. The +1 lets the last descenders
    // reach one pixel onto the lower edge.
    QVERIFY(h8 > fm8.lineSpacing() && h8 <= f.Etiquette8->rect().height() + 1);
    // Score captions for 0, 1, several and 12 errors (the most that result_data uses), with and
    // without the last drop on Chef, must all fit the score label.
    for (int errors : {0, 1, 2, 12})
        for (bool chef : {false, true}) {
            f.EtiScore->setCaption(ChartWindow::scoreText(errors, chef));
            QVERIFY2(fits(f.EtiScore), qPrintable(f.EtiScore->caption()));
        }
    // The error display and the score frame start hidden.
    QVERIFY(!f.EtiErreur->isVisible());
    QVERIFY(!f.EtiErr2->isVisible());
    QVERIFY(!f.ShapErreur->isVisible());
    QVERIFY(!f.CadScore->isVisible());
    // Only the department store window lacks a Suivant button.
    QCOMPARE(f.ComSuivant != nullptr, w != Magasin);
    QVERIFY(f.Dessin1->isVisible());
}

// ---- judging ----

void TestOrganigramme::rightDrop_data() {
    // Free-group rows drop on a box of another rank (k != i), which a free group accepts.
    // Ordered-group rows use the box of the same rank, the only one accepted there.
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("k");
    QTest::newRow("FrmClg free: Professeur, first box") << int(Clg) << "SSL" << 1 << 0;
    QTest::newRow("FrmClg ordered: Principal") << int(Clg) << "Chef" << 0 << 0;
    QTest::newRow("FrmMairie free: Moniteur de sport, lower box") << int(Mairie) << "SSL" << 0 << 1;
    QTest::newRow("FrmMairie ordered: Jardinier") << int(Mairie) << "SEV" << 1 << 1;
    QTest::newRow("FrmHotel ordered: Apprenti Cuisinier") << int(Hotel) << "CUI" << 3 << 3;
    QTest::newRow("FrmHotel ordered: Gestionnaire") << int(Hotel) << "Chef" << 1 << 1;
    QTest::newRow("FrmChantier free: Coffreur, top box") << int(Chantier) << "ST" << 2 << 0;
    QTest::newRow("FrmChantier ordered: Chef de chantier") << int(Chantier) << "Chef" << 0 << 0;
    QTest::newRow("FrmMagasin free: Responsable des achats") << int(Magasin) << "SMS" << 0 << 2;
    QTest::newRow("FrmMagasin ordered: Vendeur") << int(Magasin) << "ST" << 1 << 1;
}

void TestOrganigramme::rightDrop() {
    QFETCH(int, w);
    QFETCH(QString, code);
    QFETCH(int, i);
    QFETCH(int, k);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    const QString caption = label(f, code, i)->caption();
    drop(f, code, i, code, k);
    QCOMPARE(box(f, code, k)->caption(), caption);
    // A placed label leaves the pool.
    QVERIFY(label(f, code, i)->isHidden());
    QCOMPARE(int(f.NbPlaces), 1);
    QCOMPARE(int(f.NbErreurs), 0);
    // A right drop makes no sound and no pause.
    QCOMPARE(fake.beeps, 0);
    QVERIFY(fake.pauses.isEmpty());
    // ServiceChoisi and IndexChoisi hold the dragged label's group and rank.
    QCOMPARE(f.ServiceChoisi, code);
    QCOMPARE(int(f.IndexChoisi), i);
    QVERIFY(!f.CadScore->isVisible());
}

void TestOrganigramme::positionError_data() {
    // framed tells whether the red ShapErreur frame shows during the error; among these rows only
    // the college shows it.
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("framed");
    QTest::newRow("FrmClg: Principal Adjoint on the top box") << int(Clg) << "Chef" << 1 << 0 << true;
    QTest::newRow("FrmClg: Cuisinier on the last box") << int(Clg) << "SEV" << 1 << 2 << true;
    QTest::newRow("FrmMairie: Jardinier on the upper box") << int(Mairie) << "SEV" << 1 << 0 << false;
    QTest::newRow("FrmHotel: Lingere on the first box") << int(Hotel) << "HOT" << 2 << 0 << false;
    QTest::newRow("FrmChantier: Responsable du personnel") << int(Chantier) << "SSL" << 0 << 2 << false;
    QTest::newRow("FrmMagasin: Employe de libre service") << int(Magasin) << "ST" << 2 << 0 << false;
}

// An empty box of its own ordered group but of another rank: "ERREUR" and
// the position line for 2 s, one error, the label back in green.
void TestOrganigramme::positionError() {
    QFETCH(int, w);
    QFETCH(QString, code);
    QFETCH(int, i);
    QFETCH(int, k);
    QFETCH(bool, framed);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    Label* l = label(f, code, i);
    bool seen = false;
    // The fake pause calls this while the error is on screen, so the checks see the window in the
    // middle of the pause. seen proves that the callback ran.
    fake.onPause = [&](float) {
        seen = true;
        QVERIFY(f.EtiErreur->isVisible());
        QCOMPARE(f.EtiErreur->caption(), QStringLiteral("ERREUR"));
        QVERIFY(f.EtiErr2->isVisible());
        QCOMPARE(f.EtiErr2->caption(), QStringLiteral("La position dans le service est inexacte"));
        QCOMPARE(f.ShapErreur->isVisible(), framed);
        QVERIFY(redOnWhite(l));
        QCOMPARE(fake.beeps, 1);
        checkErrorShown(f, l, true, framed);
    };
    drop(f, code, i, code, k);
    QVERIFY(seen);
    // A position error pauses 2 s in every window, the college included.
    QCOMPARE(fake.pauses, QList<float>{2});
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(int(f.NbErreurs), 1);
    QCOMPARE(int(f.NbPlaces), 0);
    // A wrong drop leaves the box empty, and the label returns to the pool in green.
    QVERIFY(box(f, code, k)->caption().isEmpty());
    QVERIFY(l->isVisible());
    QVERIFY(whiteOnGreen(l));
    QVERIFY(!f.EtiErreur->isVisible());
    QVERIFY(!f.EtiErr2->isVisible());
    QVERIFY(!f.ShapErreur->isVisible());
}

void TestOrganigramme::serviceError_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("code");        // the dragged label
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("boxCode");     // the box dropped on
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("filledBy");        // label of boxCode placed there first, or -1
    QTest::addColumn<float>("seconds");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("caption");
    const QString erreur = QStringLiteral("ERREUR");
    // Rows with filledBy >= 0 first place that label rightly, so box k is already filled. seconds
    // is 2 in the college and 1 elsewhere, for a service error.
    QTest::newRow("FrmClg: filled box of its own free group") << int(Clg) << "SC" << 1 << "SC" << 0 << 0 << 2.0f << true << erreur;
    QTest::newRow("FrmClg: another group") << int(Clg) << "ST" << 0 << "SMS" << 0 << -1 << 2.0f << true << erreur;
    QTest::newRow("FrmMairie: filled box of another rank") << int(Mairie) << "SEV" << 1 << "SEV" << 0 << 0 << 1.0f << false << erreur;
    QTest::newRow("FrmMairie: another group") << int(Mairie) << "SMS" << 1 << "SC" << 1 << -1 << 1.0f << false << erreur;
    QTest::newRow("FrmHotel: filled box") << int(Hotel) << "RES" << 1 << "RES" << 0 << 0 << 1.0f << false << erreur;
    QTest::newRow("FrmHotel: management box") << int(Hotel) << "CUI" << 0 << "Chef" << 0 << -1 << 1.0f << false << erreur;
    QTest::newRow("FrmChantier: another label on the management box") << int(Chantier) << "SEV" << 0 << "Chef" << 0 << -1 << 1.0f << false << erreur;
    // GROS OEUVRE is service box 1, which the building site's ST group hangs under. A drop on any
    // ST box reads "ERREUR de SERVICE", even for an ST label on a filled ST box.
    QTest::newRow("FrmChantier: a box under GROS OEUVRE") << int(Chantier) << "SMS" << 1 << "ST" << 2 << -1 << 1.0f << false << QStringLiteral("ERREUR de SERVICE");
    QTest::newRow("FrmChantier: filled GROS OEUVRE box") << int(Chantier) << "ST" << 1 << "ST" << 0 << 0 << 1.0f << false << QStringLiteral("ERREUR de SERVICE");
    QTest::newRow("FrmMagasin: filled free box") << int(Magasin) << "SMS" << 2 << "SMS" << 1 << 0 << 1.0f << false << erreur;
    QTest::newRow("FrmMagasin: another group") << int(Magasin) << "SSL" << 0 << "SEV" << 0 << -1 << 1.0f << false << erreur;
}

// A drop on a box of another group, or on a filled box of its own group:
// service error, counted; a filled box keeps its job.
void TestOrganigramme::serviceError() {
    QFETCH(int, w);
    QFETCH(QString, code);
    QFETCH(int, i);
    QFETCH(QString, boxCode);
    QFETCH(int, k);
    QFETCH(int, filledBy);
    QFETCH(float, seconds);
    QFETCH(bool, framed);
    QFETCH(QString, caption);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QString kept;
    // Box k is first filled with its rightful label, rank filledBy of the box's own group, so the
    // dragged label meets an occupied box.
    if (filledBy >= 0) {
        drop(f, boxCode, filledBy, boxCode, k);
        kept = label(f, boxCode, filledBy)->caption();
        QCOMPARE(box(f, boxCode, k)->caption(), kept);
    }
    Label* l = label(f, code, i);
    bool seen = false;
    fake.onPause = [&](float) {
        seen = true;
        QVERIFY(f.EtiErreur->isVisible());
        QCOMPARE(f.EtiErreur->caption(), caption);
        // A service error never shows the position line.
        QVERIFY(!f.EtiErr2->isVisible());
        QCOMPARE(f.ShapErreur->isVisible(), framed);
        QVERIFY(redOnWhite(l));
        checkErrorShown(f, l, false, framed);
    };
    drop(f, code, i, boxCode, k);
    QVERIFY(seen);
    QCOMPARE(fake.pauses, QList<float>{seconds});
    QCOMPARE(fake.beeps, 1);
    QCOMPARE(int(f.NbErreurs), 1);
    // Only the preliminary right drop counts as a placement.
    QCOMPARE(int(f.NbPlaces), filledBy >= 0 ? 1 : 0);
    // kept is empty when no box was filled first, so this also checks that an empty box stays
    // empty.
    QCOMPARE(box(f, boxCode, k)->caption(), kept);
    QVERIFY(l->isVisible());
    QVERIFY(whiteOnGreen(l));
    QVERIFY(!f.EtiErreur->isVisible());
    QVERIFY(!f.ShapErreur->isVisible());
}

// In the building site, only a service error on a box under "GROS OEUVRE"
// reads "ERREUR de SERVICE": the errors after it read "ERREUR" again, also
// after a restart.
void TestOrganigramme::errorCaptionSetAtEachDisplay() {
    testing::FakeServices fake;
    ChartWindow& f = open(Chantier);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList shown;
    // Records the caption at each pause and checks that the painted pixels match it.
    fake.onPause = [&](float) {
        shown << f.EtiErreur->caption();
        QCOMPARE(seen(f, f.EtiErreur), drawn(f.EtiErreur));
    };
    drop(f, "SEV", 0, "ST", 0);    // service error under GROS OEUVRE
    drop(f, "SEV", 1, "SEV", 0);   // position error
    drop(f, "SEV", 0, "SMS", 0);   // service error elsewhere
    drop(f, "SEV", 0, "ST", 1);    // under GROS OEUVRE again
    // Completing the chart brings up Recommencer, which is shown because errors were made.
    complete(f, false);
    testing::click(f.CmdRecom);
    drop(f, "SSL", 1, "SSL", 0);   // position error after the restart
    QCOMPARE(shown, (QStringList{"ERREUR de SERVICE", "ERREUR", "ERREUR", "ERREUR de SERVICE", "ERREUR"}));
    // Position errors pause 2 s and service errors 1 s in the building site, whatever their
    // caption.
    QCOMPARE(fake.pauses, (QList<float>{1, 2, 1, 1, 2}));
}

// ---- refusals ----

void TestOrganigramme::refusal_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("target");
    // Five targets for each of the five windows: 25 rows.
    for (int w = Clg; w <= Magasin; ++w)
        for (const char* t : {"itself", "another label", "service box", "bare window", "a line"})
            QTest::addRow("%s on %s", windowName(w), t) << w << QString::fromLatin1(t);
}

// A drop on a job label (itself included), a service box or the bare
// window: a beep, the label back in green, nothing counted.
void TestOrganigramme::refusal() {
    QFETCH(int, w);
    QFETCH(QString, target);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    // Label 0 of a is dragged; b only provides another group's label as a target.
    const auto [a, b] = twoServices(f.description());
    Label* l = label(f, a, 0);
    if (target == QLatin1String("itself")) testing::dragDrop(l, l, QPoint(3, 3));
    else if (target == QLatin1String("another label")) testing::dragDrop(l, label(f, b, 0));
    else if (target == QLatin1String("service box")) testing::dragDrop(l, f.Service[0]);
    else if (target == QLatin1String("bare window")) testing::dragDrop(l, &f, QPoint(5, 5));
    else {
        // A connecting line takes no mouse: the drop goes to the window.
        Line* line = linesOf(f).first();
        // The drag uses the line as its target, but the drop is judged as one on the bare window.
        testing::dragDrop(l, line);
    }
    // A refusal beeps once, but it counts neither an error nor a placement, pauses nothing and
    // shows no error.
    QCOMPARE(fake.beeps, 1);
    QVERIFY(whiteOnGreen(l));
    QVERIFY(l->isVisible());
    QCOMPARE(int(f.NbErreurs), 0);
    QCOMPARE(int(f.NbPlaces), 0);
    QVERIFY(fake.pauses.isEmpty());
    QVERIFY(!f.EtiErreur->isVisible());
    // The label can still be placed.
    drop(f, a, 0, a, 0);
    QCOMPARE(int(f.NbPlaces), 1);
}

// A press and release on a label, without moving: the drag is refused at
// once and the label keeps its own white on green.
void TestOrganigramme::pressWithoutMoveGivesGreenBack() {
    testing::FakeServices fake;
    ChartWindow& f = open(Mairie);
    Label* l = label(f, "SC", 1);
    // Press and release at the same point with no move in between.
    QTest::mousePress(l, Qt::LeftButton, {}, l->rect().center());
    QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().center());
    QCOMPARE(fake.beeps, 1);
    QVERIFY(whiteOnGreen(l));
    // The press alone selects the label: ServiceChoisi and IndexChoisi are set although nothing
    // was dropped.
    QCOMPARE(f.ServiceChoisi, QStringLiteral("SC"));
    QCOMPARE(int(f.IndexChoisi), 1);
}

void TestOrganigramme::dropOnTitleOrInstructionChangesNothing_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("target");
    // Four targets per window, with Suivant left out for the department store, which has no such
    // button: 19 rows.
    for (int w = Clg; w <= Magasin; ++w) {
        QTest::addRow("%s title", windowName(w)) << w << QStringLiteral("title");
        QTest::addRow("%s instruction", windowName(w)) << w << QStringLiteral("instruction");
        QTest::addRow("%s exit picture", windowName(w)) << w << QStringLiteral("exit picture");
        if (w != Magasin) QTest::addRow("%s Suivant", windowName(w)) << w << QStringLiteral("Suivant");
    }
}

// Nothing reacts to a drop on the title, the instruction line, a button or
// the exit picture: the label stays red on white until it is dragged again.
void TestOrganigramme::dropOnTitleOrInstructionChangesNothing() {
    QFETCH(int, w);
    QFETCH(QString, target);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    const auto [a, b] = twoServices(f.description());
    Label* l = label(f, b, 1);
    // Maps the target name to its widget; "exit picture" and any other value fall through to
    // Dessin1.
    QWidget* on = target == QLatin1String("title")        ? static_cast<QWidget*>(f.titleLabel())
                  : target == QLatin1String("instruction") ? static_cast<QWidget*>(f.Etiquette8)
                  : target == QLatin1String("Suivant")     ? static_cast<QWidget*>(f.ComSuivant)
                                                           : static_cast<QWidget*>(f.Dessin1);
    testing::dragDrop(l, on);
    // The drop must not trigger the target's own action: the window stays shown, the program is
    // not ending and no question is asked.
    QVERIFY(f.isVisible());
    QVERIFY(!Program::ending());
    QVERIFY(fake.messages.isEmpty());
    // Unlike a refusal, nothing restores the label: it stays red on white with no beep.
    QVERIFY(redOnWhite(l));
    QCOMPARE(fake.beeps, 0);
    QCOMPARE(int(f.NbErreurs), 0);
    QCOMPARE(int(f.NbPlaces), 0);
    QVERIFY(l->isVisible());
    // A later right drop still works from this state.
    drop(f, b, 1, b, 1);
    QVERIFY(l->isHidden());
    QCOMPARE(int(f.NbPlaces), 1);
}

// ---- result ----

void TestOrganigramme::result_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("onChef");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("recom");
    // CR is the line break. At 0 errors and at several errors the on-Chef texts lose the leading
    // CR; the one-error text is the same either way.
    const QString none = QStringLiteral("\rAucune erreur !\r\rEXCELLENT");
    const QString noneChef = QStringLiteral("Aucune erreur !\r\rEXCELLENT");
    const QString one = QStringLiteral("\r1 seule erreur !\r\rPAS MAL");
    for (int w = Clg; w <= Magasin; ++w) {
        // At 0 errors: hidden (college, town hall), left as it is, visible
        // at a first completion (hotel, building site), hidden except on
        // the management box (department store).
        const bool firstZero = w == Hotel || w == Chantier;
        QTest::addRow("%s 0 errors", windowName(w)) << w << 0 << false << none << firstZero;
        QTest::addRow("%s 0 errors, on Chef", windowName(w)) << w << 0 << true << noneChef
                                                             << (firstZero || w == Magasin);
        // With any error, Recommencer always shows.
        QTest::addRow("%s 1 error", windowName(w)) << w << 1 << false << one << true;
        QTest::addRow("%s 1 error, on Chef", windowName(w)) << w << 1 << true << one << true;
    }
    // Two or more errors read "n erreurs" with a leading blank, followed by "PEUT MIEUX FAIRE !".
    QTest::newRow("FrmClg 2 errors") << int(Clg) << 2 << false << QStringLiteral("\r 2 erreurs\r\rPEUT MIEUX FAIRE !") << true;
    QTest::newRow("FrmMairie 3 errors, on Chef") << int(Mairie) << 3 << true << QStringLiteral(" 3 erreurs\r\rPEUT MIEUX FAIRE !") << true;
    QTest::newRow("FrmHotel 12 errors") << int(Hotel) << 12 << false << QStringLiteral("\r 12 erreurs\r\rPEUT MIEUX FAIRE !") << true;
    QTest::newRow("FrmChantier 2 errors, on Chef") << int(Chantier) << 2 << true << QStringLiteral(" 2 erreurs\r\rPEUT MIEUX FAIRE !") << true;
    QTest::newRow("FrmMagasin 12 errors, on Chef") << int(Magasin) << 12 << true << QStringLiteral(" 12 erreurs\r\rPEUT MIEUX FAIRE !") << true;
}

void TestOrganigramme::result() {
    QFETCH(int, w);
    QFETCH(int, errors);
    QFETCH(bool, onChef);
    QFETCH(QString, score);
    QFETCH(bool, recom);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    const auto [a, b] = twoServices(f.description());
    // Label 0 of a on box 0 of b is a service error each time, and the label goes back to the
    // pool, so the same drop repeats up to the wanted count.
    for (int e = 0; e < errors; ++e) drop(f, a, 0, b, 0);
    QCOMPARE(int(f.NbErreurs), errors);
    const auto order = jobs(f.description(), onChef);
    // The score frame must stay hidden until the very last placement.
    for (int n = 0; n < order.size(); ++n) {
        QVERIFY(!f.CadScore->isVisible());
        drop(f, order[n].first, order[n].second, order[n].first, order[n].second);
    }
    QCOMPARE(int(f.NbPlaces), f.NbMetiers);
    QVERIFY(f.CadScore->isVisible());
    QVERIFY(f.EtiScore->isVisible());
    QCOMPARE(f.EtiScore->caption(), score);
    QCOMPARE(f.CmdRecom->isVisible(), recom);
    QVERIFY(f.CmdSuite->isVisible());
    QCOMPARE(f.CmdSuite->caption(), w == Magasin ? QStringLiteral("Quitter") : QStringLiteral("Continuer"));
    QCOMPARE(f.CmdRecom->caption(), QStringLiteral("Recommencer"));
}

void TestOrganigramme::recommencer_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("onChef");
    for (int w = Clg; w <= Magasin; ++w) {
        QTest::addRow("%s", windowName(w)) << w << false;
        QTest::addRow("%s on Chef", windowName(w)) << w << true;
    }
}

// Every label green and back in the pool, every box empty, counters at 0;
// a perfect second game shows the score again, without "Recommencer".
void TestOrganigramme::recommencer() {
    QFETCH(int, w);
    QFETCH(bool, onChef);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    const auto [a, b] = twoServices(f.description());
    // One service error first, so that completion shows Recommencer.
    drop(f, a, 0, b, 0);
    complete(f, onChef);
    QVERIFY(f.CadScore->isVisible());
    testing::click(f.CmdRecom);
    QVERIFY(!f.CadScore->isVisible());
    QVERIFY(!f.EtiErreur->isVisible());
    QCOMPARE(int(f.NbErreurs), 0);
    QCOMPARE(int(f.NbPlaces), 0);
    for (const Group& g : f.description().groups) {
        const QString code = QLatin1String(g.code);
        for (int i = 0; i < int(g.jobs.size()); ++i) {
            QVERIFY(label(f, code, i)->isVisible());
            QVERIFY(whiteOnGreen(label(f, code, i)));
            QVERIFY2(box(f, code, i)->caption().isEmpty(), qPrintable(code + QString::number(i)));
        }
    }
    complete(f, onChef);
    QVERIFY(f.CadScore->isVisible());
    QVERIFY(f.EtiScore->isVisible());
    // scoreText is the engine's own text, so the second game is compared with what a 0-error game
    // reads for the same last drop.
    QCOMPARE(f.EtiScore->caption(), ChartWindow::scoreText(0, onChef));
    // A perfect second game hides Recommencer in every window, the hotel and building site
    // included, although they show it after a perfect first game.
    QVERIFY(!f.CmdRecom->isVisible());
    QVERIFY(f.CmdSuite->isVisible());
}

void TestOrganigramme::inputDuringLastErrorDropped_data() {
    QTest::addColumn<int>("w");
    for (int w = Clg; w <= Magasin; ++w) QTest::addRow("%s", windowName(w)) << w;
}

// A wrong drop, and during its error display the drop that completes the
// chart and a click where "Continuer" (on the last chart "Quitter") is
// about to appear: the chart completes after the pause, and the click,
// given before its result was ever shown, is dropped.
void TestOrganigramme::inputDuringLastErrorDropped() {
    QFETCH(int, w);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    // Management group first, so the last entry is the last non-Chef job, left for the end.
    const auto order = jobs(f.description(), false);
    const auto [lastCode, lastIndex] = order.last();
    // Every job but the last is placed right.
    for (int n = 0; n + 1 < order.size(); ++n)
        drop(f, order[n].first, order[n].second, order[n].first, order[n].second);
    // During the pause the completing drag and a click on CmdSuite are posted, not sent. They wait
    // in the event queue until the pause returns.
    fake.onPause = [&](float) {
        testing::postDragDrop(label(f, lastCode, lastIndex), box(f, lastCode, lastIndex));
        testing::postClick(f.CmdSuite);
    };
    // The last label onto a box already filled: a service error.
    drop(f, lastCode, lastIndex, order.first().first, order.first().second);
    // The posted input has not been handled yet, so the chart is still incomplete when the wrong
    // drop returns.
    QVERIFY(!f.CadScore->isVisible());
    // The queued input is handled now; a pressed "Continuer" would open the
    // next chart modally, which the watchdog closes.
    QTimer watchdog;
    // 3 s bounds processEvents. If the queued click opened the next chart modally, Program::end is
    // what would let it return.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { Program::end(); });
    watchdog.start(3000);
    // The queued completing drop is handled here, and the click, queued before any result was
    // shown, has no effect.
    QApplication::processEvents();
    watchdog.stop();
    // The program is not ending, so the watchdog never had to end a modal chart.
    QVERIFY(!Program::ending());
    QVERIFY(f.isLoaded() && f.isVisible());
    // No other chart window was shown: the click on CmdSuite did nothing.
    for (Form* other : Forms::all()) QVERIFY2(other == &f || !other->isVisible(), other->metaObject()->className());
    QCOMPARE(int(f.NbPlaces), f.NbMetiers);
    QVERIFY(f.CadScore->isVisible());
    // One error: the service error during which the input was queued.
    QCOMPARE(f.EtiScore->caption(), QStringLiteral("\r1 seule erreur !\r\rPAS MAL"));
}

// ---- exits and the chain ----

void TestOrganigramme::exitPicture_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("yes");
    // Only the first four windows are used; on the last one Dessin1 is the door that ends without
    // asking (finDoorEndsAtOnce).
    for (int w = Clg; w <= Chantier; ++w) {
        QTest::addRow("%s No", windowName(w)) << w << false;
        QTest::addRow("%s Yes", windowName(w)) << w << true;
    }
}

// The STOP sign asks; Yes ends the program at once, No leaves everything.
void TestOrganigramme::exitPicture() {
    QFETCH(int, w);
    QFETCH(bool, yes);
    testing::FakeServices fake;
    ChartWindow& f = open(w);
    const auto [a, b] = twoServices(f.description());
    // One right placement and one service error (label 1 of a on b's box), so a No answer can be
    // shown to keep both counters and the placed box.
    drop(f, a, 0, a, 0);
    drop(f, a, 1, b, 0);
    // The fake message box returns the queued answer.
    fake.answers << (yes ? MsgResult::Yes : MsgResult::No);
    testing::click(f.Dessin1);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Veux-tu vraiment quitter avant la fin ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Abandon"));
    QCOMPARE(fake.messages[0].icon, MsgIcon::Question);
    QCOMPARE(fake.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(Program::ending(), yes);
    if (yes) {
        // Yes ends with exit code 0 and hides the window at once.
        QCOMPARE(Program::exitCode(), 0);
        QVERIFY(!f.isVisible());
        return;
    }
    QVERIFY(f.isVisible());
    QVERIFY(f.isLoaded());
    QCOMPARE(int(f.NbPlaces), 1);
    QCOMPARE(int(f.NbErreurs), 1);
    QVERIFY(label(f, a, 0)->isHidden());
    QVERIFY(label(f, a, 1)->isVisible());
    QCOMPARE(box(f, a, 0)->caption(), label(f, a, 0)->caption());
}

// On the department store the exit picture ends the program with exit code 0 without asking
// anything.
void TestOrganigramme::finDoorEndsAtOnce() {
    testing::FakeServices fake;
    ChartWindow& f = open(Magasin);
    testing::click(f.Dessin1);
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
}

// From the introduction through the five windows, each unloaded before the
// next is shown, by "Suivant" and by "Continuer"; "Quitter" on the last
// window ends the program.
void TestOrganigramme::chainThroughEveryWindow() {
    testing::FakeServices fake;
    QStringList shown;
    // Records each title, and checks that only this chart and the shell's background window are
    // visible.
    auto check = [&](ChartWindow& f, const QString& title) {
        shown << title;
        QVERIFY(f.isVisible());
        QCOMPARE(f.titleLabel()->caption(), title);
        for (Form* other : Forms::all())
            if (other != &f && other != &Forms::get<shell::FrmFond>()) QVERIFY(!other->isVisible());
    };
    // runScript starts the activity and plays the steps in turn while its modal windows run; its
    // result must be true.
    const bool ok = testing::runScript([] { shell::runActivity(organigramme::activity()); },
        {[] {
             auto& intro = Forms::get<shell::FrmIntro>();
             // The introduction shows kIntroText with its CR LF breaks intact.
             QCOMPARE(intro.LabInfo->caption(),
                      QString::fromUtf8("Exercer un métier dans une entreprise, c'est assurer une fonction au sein "
                                        "d'un service.\r\nL'ensemble des services forme un organigramme.\r\n\r\n"
                                        "A toi de replacer les métiers dans les bons services !"));
             testing::click(intro.CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmClg>();
             check(f, QStringLiteral("COLLEGE"));
             // Suivant leaves the college without playing it.
             testing::click(f.ComSuivant);
         },
         [&] {
             // The previous chart is unloaded before the next one is shown.
             QVERIFY(!Forms::get<FrmClg>().isLoaded());
             auto& f = Forms::get<FrmMairie>();
             check(f, QStringLiteral("MAIRIE"));
             // The town hall is completed so that CmdSuite (Continuer) is shown.
             complete(f, false);
             testing::click(f.CmdSuite);
         },
         onceShown<FrmHotel>([&] {
             QVERIFY(!Forms::get<FrmMairie>().isLoaded());
             auto& f = Forms::get<FrmHotel>();
             check(f, QStringLiteral("HOTEL RESTAURANT"));
             testing::click(f.ComSuivant);
         }),
         onceShown<FrmChantier>([&] {
             auto& f = Forms::get<FrmChantier>();
             check(f, QStringLiteral("GRAND CHANTIER"));
             // Reached by Suivant, the building site starts with nothing placed.
             QCOMPARE(int(f.NbPlaces), 0);
             testing::click(f.ComSuivant);
         }),
         onceShown<FrmMagasin>([&] {
             QVERIFY(!Forms::get<FrmChantier>().isLoaded());
             auto& f = Forms::get<FrmMagasin>();
             check(f, QStringLiteral("GRAND MAGASIN"));
             // The last window has no Suivant button.
             QVERIFY(!f.ComSuivant);
             // Completed with the last drop on Chef; CmdSuite then reads Quitter and ends the run.
             complete(f, true);
             QCOMPARE(f.CmdSuite->caption(), QStringLiteral("Quitter"));
             testing::click(f.CmdSuite);
         })});
    QVERIFY(ok);
    // Exactly five charts were shown, one at a time.
    QCOMPARE(shown.size(), 5);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    // No question was asked at any point of the chain.
    QVERIFY(fake.messages.isEmpty());
}

// The close box unloads the chart; the nested shows unwind and the run
// ends.
void TestOrganigramme::closeBoxEndsRun() {
    testing::FakeServices fake;
    const bool ok = testing::runScript([] { shell::runActivity(organigramme::activity()); },
        {[] { testing::click(Forms::get<shell::FrmIntro>().CmdOK); },
         [] { testing::click(Forms::get<FrmClg>().ComSuivant); },
         [] { Forms::get<FrmMairie>().close(); }});
    QVERIFY(ok);
    QVERIFY(Program::ending());
    QCOMPARE(Program::exitCode(), 0);
    QVERIFY(fake.messages.isEmpty());
    // The closed chart is unloaded, not only hidden.
    QVERIFY(!Forms::get<FrmMairie>().isLoaded());
}

// ---- the program's pause ----

// The wait ends at the first reading strictly past its end: a reading equal
// to the end goes on waiting.
void TestOrganigramme::pauseEndsPastItsEnd() {
    testing::FakeServices fake;
    // With a step of 0.5 the readings run 1000.5, 1001, 1001.5 and 1002. 1002 equals the end and
    // keeps waiting, and 1002.5 ends it.
    fake.clock = 1000.0;
    fake.step = 0.5;
    organigramme::Pause(2);
    QCOMPARE(fake.clock, 1002.5);
    // The observer gets the requested length once, as a float.
    QCOMPARE(fake.pauses, QList<float>{2});
    fake.clock = 1000.0;
    fake.step = 0.3;
    // With a step of 0.3 the first reading past 1001 is near 1001.2. The range allows for rounding
    // in the repeated sums while still excluding a second extra step.
    organigramme::Pause(1);
    QVERIFY(fake.clock > 1001.0 && fake.clock < 1001.5);
}

void TestOrganigramme::pauseAcrossMidnight() {
    testing::FakeServices fake;
    // Starts one second before midnight with a time-of-day clock, so the readings fall back to
    // small values part way through the 2 s wait.
    fake.wrapAtMidnight = true;
    fake.clock = 86399.0;
    fake.step = 0.25;
    organigramme::Pause(2);
    // The clock must end just past 86401, one step at most beyond 2 s: the wait neither stops at
    // the wrap nor runs a day longer.
    QVERIFY2(fake.clock > 86401.0 && fake.clock < 86401.5, qPrintable(QString::number(fake.clock)));
}

// ---- gallery ----

void TestOrganigramme::gallery() {
    testing::FakeServices fake;
    const QString program = QStringLiteral("Organigramme");
    {
        // The pictures alone, at their size and enlarged.
        QString dir = qEnvironmentVariable("OSTRAL_GALLERY_DIR");
        // OSTRAL_GALLERY_DIR picks the output folder. When it is empty or unset, a "gallery"
        // folder under the current directory is used, with one subfolder per program.
        if (dir.isEmpty()) dir = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
        dir += QLatin1Char('/') + program;
        QDir().mkpath(dir);
        orgcharts::pictures::background().save(dir + "/10-background.png");
        // Fast scaling copies pixels, so the 32-pixel pictures stay sharp at four times their
        // size.
        orgcharts::pictures::stopSign32().scaled(128, 128, Qt::KeepAspectRatio, Qt::FastTransformation).save(dir + "/11-stop-sign-x4.png");
        orgcharts::pictures::doorFin32().scaled(128, 128, Qt::KeepAspectRatio, Qt::FastTransformation).save(dir + "/12-door-fin-x4.png");
        orgcharts::pictures::stopSign32().save(dir + "/11-stop-sign.png");
        orgcharts::pictures::doorFin32().save(dir + "/12-door-fin.png");
    }
    int n = 0;
    auto play = [&](ChartWindow& f, const QString& tag) {
        // Prefixes run 20, 30, 40 and so on per window in play order, so the files sort in the
        // order they were played.
        const QString prefix = QStringLiteral("%1-%2").arg(20 + 10 * n++).arg(tag);
        testing::snap(&f, program, prefix + "-1-load");
        const auto [a, b] = twoServices(f.description());
        // A position error in the first ordered group with two labels.
        const Group* ordered = nullptr;
        // The first non-Chef ordered group with at least two labels: its label 1 dropped on box 0
        // is then a position error.
        for (const Group& g : f.description().groups)
            if (g.ordered && g.jobs.size() > 1 && QLatin1String(g.code) != QLatin1String("Chef")) { ordered = &g; break; }
        fake.onPause = [&](float) { testing::snap(&f, program, prefix + "-2-position-error"); };
        drop(f, QLatin1String(ordered->code), 1, QLatin1String(ordered->code), 0);
        // In the building site the service error goes on an ST box to capture "ERREUR de SERVICE";
        // elsewhere it goes on b's box.
        const QString st = f.description().serviceCaptionOnST ? QStringLiteral("ST") : b;
        fake.onPause = [&](float) { testing::snap(&f, program, prefix + "-3-service-error"); };
        // The dragged label never belongs to the target group: a's label, or b's when a is the
        // target.
        drop(f, a == st ? b : a, 0, st, 0);
        // Later drops take no snapshot at their pauses.
        fake.onPause = nullptr;
        // Half the chart placed.
        const auto order = jobs(f.description(), true);
        // Half of the jobs are placed in Chef-last order before the snapshot, and the rest after
        // it.
        for (int k = 0; k < order.size() / 2; ++k) drop(f, order[k].first, order[k].second, order[k].first, order[k].second);
        testing::snap(&f, program, prefix + "-4-half");
        for (int k = order.size() / 2; k < order.size(); ++k)
            drop(f, order[k].first, order[k].second, order[k].first, order[k].second);
        testing::snap(&f, program, prefix + "-5-completed");
    };
    const bool ok = testing::runScript([] { shell::runActivity(organigramme::activity()); },
        {[&] {
             testing::snap(&Forms::get<shell::FrmIntro>(), program, "01-intro");
             testing::click(Forms::get<shell::FrmIntro>().CmdOK);
         },
         [&] {
             auto& f = Forms::get<FrmClg>();
             play(f, "college");
             testing::click(f.CmdSuite);
         },
         onceShown<FrmMairie>([&] {
             auto& f = Forms::get<FrmMairie>();
             play(f, "mairie");
             testing::click(f.CmdSuite);
         }),
         onceShown<FrmHotel>([&] {
             auto& f = Forms::get<FrmHotel>();
             play(f, "hotel");
             testing::click(f.CmdSuite);
         }),
         onceShown<FrmChantier>([&] {
             auto& f = Forms::get<FrmChantier>();
             play(f, "chantier");
             testing::click(f.CmdSuite);
         }),
         onceShown<FrmMagasin>([&] {
             auto& f = Forms::get<FrmMagasin>();
             play(f, "magasin");
             // The department store is played again without errors after Recommencer, for a
             // perfect-score picture.
             testing::click(f.CmdRecom);
             complete(f, false);
             testing::snap(&f, program, "70-magasin-perfect");
             // Quitter on the last window ends the run.
             testing::click(f.CmdSuite);
         })});
    QVERIFY(ok);
}

QTEST_MAIN(TestOrganigramme)
#include "test_organigramme.moc"
