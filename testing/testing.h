// Test support: fake services, a step-by-step driver for modal runs, mouse
// helpers and the window gallery.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/services.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <functional>

namespace testing {

// One page the fake printer took.
struct PrintedPage {
    QImage page;
    QString documentName;
};

// Installs fakes for every service and puts the real ones back when it goes.
struct FakeServices {
    FakeServices();
    ~FakeServices();
    double clock = 1000.0;          // seconds
    double step = 0.005;            // one sleep step
    // A pause that has taken this many steps more than its length needs
    // never ends (a fault in its clock arithmetic): the test stops with a
    // message instead of looping for ever.
    int spareSteps = 20000;
    bool wrapAtMidnight = false;    // a time-of-day clock
    QList<forms::MessageRequest> messages;
    QList<forms::MsgResult> answers;  // next answers, else Yes / OK
    int beeps = 0;
    QList<float> pauses;
    double randomValue = 0.0;
    QStringList started;            // "path|folder"
    QStringList missingPrograms;    // file names that fail to start
    std::function<void()> onSleep;  // runs at each sleep step (e.g. posts input)
    std::function<void(float)> onPause;
    int stepsLeft = -1;  // of the pause under way; -1 outside a pause
    // The fake printer: every job asked for (1, 2, ...); the jobs whose
    // number is in failingJobs fail with printError, the others are kept.
    int printJobs = 0;
    QList<int> failingJobs;
    QString printError = QStringLiteral("L'imprimante a refusé la page.");
    QList<PrintedPage> printed;
};

// Runs `blocking` (which enters modal loops) while the steps run one after
// the other inside those loops. False if the run ended before every step
// had run or the watchdog had to stop it. A step that fails its test ends
// the run: the steps after it do not run.
bool runScript(const std::function<void()>& blocking, const QList<std::function<void()>>& steps,
               int watchdogMs = 20000);

// The pictures the programs read come from the build's pictures file (in
// the build's suite folder), whatever the current folder: tests run from
// folders of their own. Done when a test starts; a test that put another
// file in its place calls it again.
void useBuiltPictures();

// Resets the program between tests: its windows, its run and every
// program's shared state (shell::sharedState).
void resetProgram();

// The folder of the program's test database <name>, which its FIXTURES built
// from tests/fixtures/<name>/*.tsv (see ostral_add_program); the suite
// folder, with the suite's own database, for an empty name.
QString databaseFolder(const QString& name = QString());
// That folder made the current one, as a program's folder is, once its
// BASEOSTRAL5.MDB is found there (the test fails otherwise); returns it, for
// the program's Chemin.
QString useDatabase(const QString& name = QString());

// Posts a click (press and release) or a key press and release to the
// event queue, as input given during a pause would wait there.
void postClick(QWidget* w, QPoint at = QPoint(-1, -1));
void postKey(QWidget* w, int key);
// Posts a whole drag of `source` onto `target` (its centre by default),
// made when the event queue reaches it, as a drag given during a pause
// waits there.
void postDragDrop(QWidget* source, QWidget* target, QPoint at = QPoint(-1, -1));
// Posts a click on the close box of `window` (shown), as the window system
// delivers it.
void postCloseBox(QWidget* window);

// Mouse helpers on a widget, at a point in pixels (centre by default).
void click(QWidget* w, QPoint at = QPoint(-1, -1));
void moveTo(QWidget* w, QPoint at = QPoint(-1, -1));
// Drags `source` (press on it) and drops on `target` at `at`.
void dragDrop(QWidget* source, QWidget* target, QPoint at = QPoint(-1, -1));

// What the window system shows of a window now: its last painted pixels
// (not a fresh rendering of its widgets), as a pupil sees it during a pause.
QImage shownPixels(QWidget* window);

// A window's controls as its control table gives them: the control named
// `name` (with `index` in its array; -1 when alone), null when there is
// none; its place in twips (left, top, width, height) inside its container,
// for a line the box of its end points (a vertical line is 0 wide);
// its caption (labels, buttons, frames); its look, written as look() writes
// a table's: "Arial 15px bold #000080" (family, size in pixels, bold,
// italic, and for labels and frames the text colour, 24-bit BGR).
forms::Control* control(QWidget* window, const QString& name, int index = -1);
QRect twipsRect(const forms::Control* c);
QString captionOf(const forms::Control* c);
QString lookOf(const forms::Control* c);
QString look(const QString& family, double points, int style, int bgr = -1);  // style: forms::Bold | forms::Italic

// A table test of windows' controls: controlColumns() then one
// controlRow() per control in the _data function; in the test, the window
// named by the row's "window" shown, controlDiffers(window) says what
// differs from the row (empty when nothing does). A part of `place` below 0
// is not checked, nor a null caption (nullptr), nor an empty look; a place
// is compared in the whole pixels it is laid out at. The table holds each
// window both ways: a listed control the window lacks fails its row, and
// the first of a window's rows to be checked (its first row, in a whole
// run) also fails on every named control of the window (as control() finds
// them) that no row of the table lists for it.
void controlColumns();
void controlRow(const char* window, const char* name, int index, const QRect& place, const char* caption,
                const QString& look = QString());
QString controlDiffers(QWidget* window);

// What a list shows that does not read right, empty when every title reads
// whole, as one and apart from the others: a title cut or wider than the
// list, a title's later line not indented under its first or outside its
// row, rows that overlap, a title listed twice.
QString listMisreads(const forms::ListBox* list);

// Saves a window's picture as gallery/<program>/<state>.png.
QString snap(QWidget* window, const QString& program, const QString& state);

} // namespace testing
