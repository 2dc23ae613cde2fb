/*
 * Replaces the program's services with recording fakes, drives modal runs step by step, makes
 * mouse and key input (sent now or posted to wait in the event queue), and checks shown windows
 * against control tables. FakeServices installs lambdas that capture `this` into forms::services()
 * and machine::printer(), so it must outlive every call to them; its destructor resets both.
 * runScript puts each step on a zero-time timer, so the steps run inside whatever event loop
 * `blocking` has entered. controlColumns() empties a running table that controlRow() fills and
 * controlDiffers() reads, so a table's _data function must run before its rows are checked.
 */
#include "testing/testing.h"

#include "forms/design.h"
#include "forms/dragdrop.h"
#include "forms/program.h"
#include "forms/twips.h"
#include "machine/pack.h"
#include "machine/printing.h"
#include "shell/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>

namespace testing {

namespace {
// Tests draw with the same fonts as the programs.
void useProgramFonts() {
    // Fonts are installed again at each reset, and the application font follows, so every test
    // lays text out with the same metrics.
    forms::installFonts();
    QApplication::setFont(forms::defaultFont());
}
} // namespace

void useBuiltPictures() {
    const QString suite = qEnvironmentVariable("OSTRAL_SUITE_DIR");
    // With no suite folder set, useFile gets an empty path rather than a bare file name.
    machine::pack::useFile(suite.isEmpty() ? QString() : suite + QLatin1Char('/') + machine::pack::kFileName);
}
// Registered to run once the QCoreApplication has been constructed, before any test function.
Q_COREAPP_STARTUP_FUNCTION(useBuiltPictures)

FakeServices::FakeServices() {
    useProgramFonts();
    auto& s = forms::services();
    // With wrapAtMidnight the clock folds into one day, e.g. clock 86401.5 reads as 1.5.
    s.now = [this] { return wrapAtMidnight ? std::fmod(clock, 86400.0) : clock; };
    s.sleepStep = [this] {
        // stepsLeft reaches 0 only inside a pause that has taken its length plus spareSteps;
        // outside a pause it stays -1, which neither stops the test nor is counted down.
        if (stepsLeft == 0)
            qFatal("FakeServices: a pause still runs after %d steps of %g s past its length; its end is never "
                   "reached (clock %.3f s)", spareSteps, step, clock);
        if (stepsLeft > 0) --stepsLeft;
        clock += step;
        if (onSleep) onSleep();
    };
    s.messageBox = [this](const forms::MessageRequest& r) {
        messages << r;
        // Queued answers are used in order; once they run out, YesNo requests get Yes and every
        // other set of buttons gets OK.
        if (!answers.isEmpty()) return answers.takeFirst();
        return r.buttons == forms::MsgButtons::YesNo ? forms::MsgResult::Yes : forms::MsgResult::OK;
    };
    s.beep = [this] { ++beeps; };
    s.random = [this] { return randomValue; };
    s.startProgram = [this](const QString& path, const QString& folder, QString* error) {
        const QString name = QFileInfo(path).fileName();
        // A name in missingPrograms fails even when the file exists; it is matched by file name
        // only, not by folder.
        if (missingPrograms.contains(name) || !QFileInfo::exists(path)) {
            if (error) *error = QStringLiteral("Le fichier du programme est introuvable : %1").arg(path);
            return false;
        }
        started << path + QLatin1Char('|') + folder;
        return true;
    };
    machine::printer() = [this](const QImage& page, const QString& name, QString* error) {
        ++printJobs;
        // printJobs is counted before the check, so failingJobs holds 1-based job numbers; a
        // failed job is never added to printed.
        if (failingJobs.contains(printJobs)) {
            if (error) *error = printError;
            return false;
        }
        printed << PrintedPage{page, name};
        return true;
    };
    s.pauseObserver = [this](float secs) {
        pauses << secs;
        // E.g. a 5 s pause at 0.005 s a step needs ceil(1000) = 1000 steps, plus 20000 spare:
        // 21000. The cap of 1e8 keeps the int conversion in range; a step of 0 or less leaves only
        // the spare steps.
        stepsLeft = (step > 0 ? int(std::ceil(qMin(double(secs) / step, 1e8))) : 0) + spareSteps;
        if (onPause) onPause(secs);
    };
}

FakeServices::~FakeServices() {
    forms::resetServices();
    machine::resetPrinter();
}

// Any drag is cancelled before the windows are released, and the events the teardown queued are
// handled before the next test starts.
void resetProgram() {
    useProgramFonts();
    forms::DragManager::instance().cancel();
    forms::Forms::releaseAll();
    forms::Program::reset();
    shell::resetStates();
    QApplication::processEvents();
}

QString databaseFolder(const QString& name) {
    // An empty name gives the suite folder itself, not a subfolder of the test database folder.
    if (name.isEmpty()) return qEnvironmentVariable("OSTRAL_SUITE_DIR");
    return qEnvironmentVariable("OSTRAL_TEST_DB_DIR") + QLatin1Char('/') + name;
}

QString useDatabase(const QString& name) {
    const QString dir = databaseFolder(name);
    const QString file = dir + QStringLiteral("/BASEOSTRAL5.MDB");
    // qVerify only records the failure: the folder is still made current and returned when the
    // database is missing.
    QTest::qVerify(QFileInfo::exists(file), "QFileInfo::exists(file)", qPrintable(QStringLiteral("no database ") + file),
                   __FILE__, __LINE__);
    QDir::setCurrent(dir);
    return dir;
}

bool runScript(const std::function<void()>& blocking, const QList<std::function<void()>>& steps, int watchdogMs) {
    // The queue and the runner are shared so that every timer's copy of the runner sees the same
    // list; the runner holds `next`, a cycle broken once the run returns.
    auto queue = std::make_shared<QList<std::function<void()>>>(steps);
    auto next = std::make_shared<std::function<void()>>();
    bool stopped = false;
    bool failed = false;
    *next = [queue, next, &failed] {
        // Clearing the queue after the run makes any timer still pending return here, before it
        // touches `failed`, which lives on this stack frame.
        if (queue->isEmpty()) return;
        // A step that failed stops the run: the steps after it would act
        // on windows that are not there.
        if (QTest::currentTestFailed()) {
            failed = true;
            queue->clear();
            // Ending with 98 (a failed step) or 99 (the watchdog) makes `blocking` return, so the
            // test can report instead of hanging in a modal loop.
            forms::Program::end(98);
            return;
        }
        auto step = queue->takeFirst();
        // The next step is scheduled before this one runs: a step that opens a modal loop still
        // lets the next step run inside that loop.
        if (!queue->isEmpty()) QTimer::singleShot(0, *next);
        step();
    };
    QTimer::singleShot(0, *next);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stopped = true;
        forms::Program::end(99);
    });
    watchdog.start(watchdogMs);
    blocking();
    watchdog.stop();
    // Steps left when the run returned have not run.
    const bool allRan = queue->isEmpty();
    queue->clear();
    // The step runner holds itself (to queue the next step): let it go.
    *next = nullptr;
    return allRan && !stopped && !failed;
}

// Any negative x, as in the default (-1, -1), stands for the widget's centre.
static QPoint centre(QWidget* w, QPoint at) { return at.x() < 0 ? w->rect().center() : at; }

void click(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(w, at));
}

void moveTo(QWidget* w, QPoint at) {
    // A move with no button held, at the point in the widget and the same point on the screen.
    QMouseEvent e(QEvent::MouseMove, centre(w, at), w->mapToGlobal(centre(w, at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void dragDrop(QWidget* source, QWidget* target, QPoint at) {
    // The press is always at the source's centre, whatever `at` is; `at` only places the drop on
    // the target.
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    // The pointer leaves the source and travels to the target.
    moveTo(source, source->rect().center() + QPoint(1, 1));
    // The move over the target carries the left button as held, as a drag does; the earlier move
    // on the source carries none.
    const QPoint p = centre(target, at);
    QMouseEvent move(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, p, target->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

forms::Control* control(QWidget* window, const QString& name, int index) {
    // findChildren searches all descendants, so controls inside frames are found; the first match
    // wins.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<forms::Control*>(w);
        if (c && c->name == name && c->index == index) return c;
    }
    return nullptr;
}

QRect twipsRect(const forms::Control* c) {
    if (auto* l = dynamic_cast<const forms::Line*>(c)) {
        const QLine e = l->points();
        // A line's box spans its two end points whatever their order, so a line drawn right to
        // left gives the same box.
        return QRect(qMin(e.x1(), e.x2()), qMin(e.y1(), e.y2()), std::abs(e.dx()), std::abs(e.dy()));
    }
    return QRect(c->left(), c->top(), c->width(), c->height());
}

QString captionOf(const forms::Control* c) {
    if (auto* l = dynamic_cast<const forms::Label*>(c)) return l->caption();
    if (auto* b = dynamic_cast<const forms::CommandButton*>(c)) return b->caption();
    if (auto* f = dynamic_cast<const forms::Frame*>(c)) return f->caption();
    return QString();
}

namespace {
QString describe(const QString& family, int pixels, bool bold, bool italic, int bgr) {
    QString s = QStringLiteral("%1 %2px").arg(family).arg(pixels);
    if (bold) s += QStringLiteral(" bold");
    if (italic) s += QStringLiteral(" italic");
    // E.g. bgr 128 gives " #000080": six uppercase hex digits, zero-padded; a negative bgr adds no
    // colour.
    if (bgr >= 0) s += QStringLiteral(" #") + QString::number(bgr, 16).rightJustified(6, QLatin1Char('0')).toUpper();
    return s;
}
} // namespace

QString lookOf(const forms::Control* c) {
    const QFont f = c->widget()->font();
    int colour = -1;
    // Only labels give a colour; every other control is described without one.
    if (auto* l = dynamic_cast<const forms::Label*>(c)) colour = int(forms::toBgr(l->foreColor()));
    return describe(f.family(), f.pixelSize(), f.bold(), f.italic(), colour);
}

QString look(const QString& family, double points, int style, int bgr) {
    // The font is built the way the program builds it, so its pixel size compares directly with
    // what lookOf reads from a widget.
    const QFont f = forms::font(family, points, style & forms::Bold, style & forms::Italic);
    return describe(family, f.pixelSize(), f.bold(), f.italic(), bgr);
}

namespace {
// The control table being run: controlColumns() starts it (a table test's
// _data function runs before its rows) and controlRow() adds to it, so
// that the first row of a window to be checked knows every row of that
// window.
struct TableRow {
    QString window;
    QString name;
    int index;
};
struct RunningTable {
    QList<TableRow> rows;
    // A window enters here at its first checked row, which then reports its unlisted controls; its
    // later rows skip that check.
    QSet<QString> windowsHeld;  // those whose unlisted controls were looked for
};
RunningTable& runningTable() {
    // One table for the whole process, emptied by each controlColumns() call.
    static RunningTable table;
    return table;
}

// The named controls of `window` that no row of the running table lists
// for it, as "Name" or "Name(index)".
QStringList unlistedControls(QWidget* window, const QString& windowName) {
    QSet<QPair<QString, int>> listed;
    for (const TableRow& r : runningTable().rows)
        if (r.window == windowName) listed.insert({r.name, r.index});
    QStringList unlisted;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const auto* c = dynamic_cast<const forms::Control*>(w);
        // Controls with an empty name are never reported; a missing index (below 0) prints the
        // bare name.
        if (c && !c->name.isEmpty() && !listed.contains({c->name, c->index}))
            unlisted << (c->index < 0 ? c->name : QStringLiteral("%1(%2)").arg(c->name).arg(c->index));
    }
    // Sorted so that the message is the same from run to run, whatever order findChildren gives.
    unlisted.sort();
    return unlisted;
}
} // namespace

void controlColumns() {
    runningTable() = RunningTable();
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("captionChecked");
    QTest::addColumn<QString>("look");
}

void controlRow(const char* window, const char* name, int index, const QRect& place, const char* caption,
                const QString& look) {
    // Only window, name and index are kept here, which is all the unlisted-control check needs.
    runningTable().rows.append({QString::fromLatin1(window), QString::fromLatin1(name), index});
    // A null caption turns off captionChecked and becomes an empty string in the row.
    QTest::addRow("%s %s %d", window, name, index) << QString::fromLatin1(window) << QString::fromLatin1(name)
                                                   << index << place << QString::fromUtf8(caption)
                                                   << (caption != nullptr) << look;
}

QString controlDiffers(QWidget* shown) {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(bool, captionChecked);
    QFETCH(QString, look);
    QStringList wrong;
    // The first row of a window to be checked also answers for the
    // window's controls no row lists: the table holds the window both ways.
    RunningTable& table = runningTable();
    const bool tabled = std::any_of(table.rows.cbegin(), table.rows.cend(),
                                    [&](const TableRow& r) { return r.window == window; });
    // A window no row of the table names gets no unlisted-control check at all.
    if (tabled && !table.windowsHeld.contains(window)) {
        table.windowsHeld.insert(window);
        if (const QStringList extra = unlistedControls(shown, window); !extra.isEmpty())
            wrong << QStringLiteral("%1 has controls no row lists: %2").arg(window, extra.join(QStringLiteral(", ")));
    }
    const forms::Control* c = control(shown, name, index);
    if (!c) {
        wrong << QStringLiteral("no control %1 (%2)").arg(name).arg(index);
        // The unlisted-control complaint, if any, goes out along with the missing control.
        return wrong.join(QStringLiteral("; "));
    }
    const QRect at = twipsRect(c);
    const int got[4] = {at.left(), at.top(), at.width(), at.height()};
    const int want[4] = {place.left(), place.top(), place.width(), place.height()};
    const char* what[4] = {"left", "top", "width", "height"};
    // Compared in whole pixels: a table's place between two pixels is laid
    // out at the nearer one.
    for (int k = 0; k < 4; ++k)
        if (want[k] >= 0 && forms::px(got[k]) != forms::px(want[k]))
            wrong << QStringLiteral("%1 %2, not %3").arg(QLatin1String(what[k])).arg(got[k]).arg(want[k]);
    // An empty caption with captionChecked true still requires the control's caption to be empty.
    if (captionChecked && captionOf(c) != caption)
        wrong << QStringLiteral("caption \"%1\", not \"%2\"").arg(captionOf(c), caption);
    if (!look.isEmpty() && lookOf(c) != look) wrong << QStringLiteral("look %1, not %2").arg(lookOf(c), look);
    return wrong.join(QStringLiteral("; "));
}

QString listMisreads(const forms::ListBox* list) {
    QStringList wrong;
    const QFontMetrics fm(list->font());
    const int width = list->viewport()->width();
    QSet<QString> seen;
    QRect previous;
    for (int row = 0; row < list->listCount(); ++row) {
        const QString title = list->list(row);
        const QRect r = list->visualItemRect(list->item(row));
        const auto lines = list->titleLines(row);
        QString shown;
        for (const auto& line : lines) shown += line.text;
        if (shown != title) wrong << QStringLiteral("« %1 » shown as « %2 »").arg(title, shown);
        for (int i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            // The line's start plus the width of its trimmed text must fit in the viewport, so
            // trailing spaces never count as too wide.
            if (line.at.x() + fm.horizontalAdvance(line.text.trimmed()) > width)
                wrong << QStringLiteral("« %1 » wider than the list").arg(line.text);
            // Every later line of a title must start to the right of its first line.
            if (i > 0 && line.at.x() <= lines[0].at.x())
                wrong << QStringLiteral("« %1 » not indented under « %2 »").arg(line.text, lines[0].text);
            // A line's top must be at 0 or lower and its bottom within the height of its row's
            // rectangle.
            if (line.at.y() < 0 || line.at.y() + fm.height() > r.height())
                wrong << QStringLiteral("« %1 » outside its row").arg(line.text);
        }
        // Each row must start below the previous row's bottom; rows that share a pixel count as
        // overlapping.
        if (row > 0 && r.top() <= previous.bottom())
            wrong << QStringLiteral("« %1 » overlaps the row above").arg(title);
        if (seen.contains(title)) wrong << QStringLiteral("« %1 » twice").arg(title);
        seen.insert(title);
        previous = r;
    }
    return wrong.join(QStringLiteral("; "));
}

QString snap(QWidget* window, const QString& program, const QString& state) {
    QString dir = qEnvironmentVariable("OSTRAL_GALLERY_DIR");
    // Without OSTRAL_GALLERY_DIR, pictures go to a gallery folder under the current folder.
    if (dir.isEmpty()) dir = QDir::current().absoluteFilePath(QStringLiteral("gallery"));
    QDir().mkpath(dir + QLatin1Char('/') + program);
    const QString path = dir + QLatin1Char('/') + program + QLatin1Char('/') + state + QStringLiteral(".png");
    // grab() renders the widget afresh, unlike shownPixels, which reads what the screen holds.
    window->grab().save(path);
    return path;
}

} // namespace testing

namespace testing {

QImage shownPixels(QWidget* window) {
    QWidget* top = window->window();
    QScreen* screen = top->screen();
    const QImage shot = screen->grabWindow(top->winId()).toImage();
    // E.g. at a pixel ratio of 2, a 400x300 window shot as 800x600 is kept whole; any other size
    // is cut to the 400x300 top-left part.
    return shot.size() == top->size() * shot.devicePixelRatio() ? shot : shot.copy(QRect(QPoint(0, 0), top->size()));
}

void postClick(QWidget* w, QPoint at) {
    // Only exactly (-1, -1) means the centre here; other negative points are used as they are.
    if (at == QPoint(-1, -1)) at = w->rect().center();
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    // Both events wait in the queue, which takes ownership of them, until an event loop (such as a
    // pause's) handles them.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* w, int key) {
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void postDragDrop(QWidget* source, QWidget* target, QPoint at) {
    // Mouse events made in advance share their point with the ones made
    // after them (Qt keeps one point per device), so the drag's events are
    // made when the queue reaches it, as the window system makes them.
    QPointer<QWidget> from(source), to(target);
    // QPointer makes the drag skip itself if either widget is deleted before the queue reaches it.
    QMetaObject::invokeMethod(
        qApp, [from, to, at] { if (from && to) dragDrop(from, to, at); }, Qt::QueuedConnection);
}

void postCloseBox(QWidget* window) {
    // Posted to the QWindow rather than the widget, as the window system does; windowHandle()
    // exists only once the window has been shown.
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
}

} // namespace testing
