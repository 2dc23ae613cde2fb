// The questionnaire's printing against a real print spooler: a CUPS
// scheduler of the test's own, started by realcups.sh in a temporary folder
// (OSTRAL_CUPS_DIR) and reached through CUPS_SERVER, and a spooler that
// takes the connection and never answers. Each case sets up the scheduler's
// queues, prints the whole report and then one page, and reads back what
// the scheduler holds and what the program said.
#include "questionnaire/quest.h"
#include "machine/printing.h"
#include "testing/testing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtTest>

#include <optional>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using forms::Forms;
using namespace quest;

namespace {

QString cupsDir() { return qEnvironmentVariable("OSTRAL_CUPS_DIR"); }

// Runs one of CUPS's tools on the test's scheduler; what went wrong, or
// nothing.
QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    const QString call = program + QLatin1Char(' ') + args.join(QLatin1Char(' '));
    if (!p.waitForFinished(30000)) return call + QStringLiteral(": no answer (%1)").arg(p.errorString());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return call + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
    return {};
}

QString output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// A queue that takes PDF documents as they are, printing to nowhere.
QString addQueue(const QString& name) {
    return tool(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:///dev/null"),
                 QStringLiteral("-m"), QStringLiteral("raw")});
}

// Every queue of the scheduler removed.
QString removeQueues() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QString problem;
    for (int i = 0; i < count && problem.isEmpty(); ++i)
        problem = tool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QString::fromUtf8(dests[i].name)});
    cupsFreeDests(count, dests);
    return problem;
}

struct Job {
    int id = 0;
    QString queue;
    QString title;
    QString media;     // the job's "media" attribute
    QString document;  // its document as the scheduler keeps it
};

QString jobMedia(int id) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    QString media;
    if (ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")) {
        if (ipp_attribute_t* a = ippFindAttribute(response, "media", IPP_TAG_ZERO))
            media = QString::fromUtf8(ippGetString(a, 0, nullptr));
        ippDelete(response);
    }
    return media;
}

// The jobs the scheduler holds, pending or done, numbered above `after`.
QList<Job> jobsAfter(int after) {
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<Job> jobs;
    for (int i = 0; i < count; ++i) {
        if (list[i].id <= after) continue;
        jobs << Job{list[i].id, QString::fromUtf8(list[i].dest), QString::fromUtf8(list[i].title), jobMedia(list[i].id),
                    QDir(cupsDir()).filePath(QStringLiteral("spool/d%1-001").arg(list[i].id, 5, 10, QLatin1Char('0')))};
    }
    cupsFreeJobs(count, list);
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return jobs;
}

int lastJob() {
    const QList<Job> all = jobsAfter(0);
    return all.isEmpty() ? 0 : all.last().id;
}

// A print server that hangs: it takes every connection (the system's
// backlog completes them) and never answers a word.
class SilentSpooler {
public:
    SilentSpooler() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(m_fd, 64) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            qFatal("no listening socket");
        m_port = ntohs(at.sin_port);
    }
    ~SilentSpooler() { ::close(m_fd); }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
};

// What the program writes on its standard error while it lives.
class StandardError {
public:
    StandardError() {
        std::fflush(stderr);
        m_file.open();
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    ~StandardError() { restore(); }
    QString text() {
        restore();
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The part of a page that is not white, at its pixels.
QRect inkOf(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 245) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Counts the repaints of a window.
class Paints : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

} // namespace

class TestRealCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void reportToSpooler_data();
    void reportToSpooler();
    void programsStartWithoutCups();
};

void TestRealCups::initTestCase() {
    QVERIFY2(!cupsDir().isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"),
             "needs the test's own CUPS scheduler (see realcups.sh)");
    QDir::setCurrent(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
}

void TestRealCups::cleanup() { testing::resetProgram(); }

void TestRealCups::reportToSpooler_data() {
    QTest::addColumn<QString>("queues");  // how the scheduler is set up
    QTest::addColumn<bool>("taken");      // the pages are taken

    QTest::newRow("default queue accepting") << "accepting" << true;
    // A paused printer: the scheduler keeps the jobs until it is started.
    QTest::newRow("default queue paused") << "paused" << true;
    QTest::newRow("default queue rejecting") << "rejecting" << false;
    QTest::newRow("no default queue") << "no default" << false;
    // The program asks a spooler that does not answer (the queue is there).
    QTest::newRow("no spooler") << "no spooler" << false;
    // A print server on the network that takes the connection and hangs.
    QTest::newRow("spooler that never answers") << "silent" << false;
}

void TestRealCups::reportToSpooler() {
    QFETCH(QString, queues);
    QFETCH(bool, taken);
    const QString salle = QStringLiteral("Salle");
    QString problem = removeQueues();
    if (problem.isEmpty() && queues == QStringLiteral("no default"))
        problem = addQueue(QStringLiteral("Autre"));  // a printer, but none is the default
    if (problem.isEmpty() && queues != QStringLiteral("no default")) problem = addQueue(salle);
    if (problem.isEmpty() && queues != QStringLiteral("no default"))
        problem = tool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), salle});
    if (problem.isEmpty() && queues == QStringLiteral("paused")) problem = tool(QStringLiteral("cupsdisable"), {salle});
    if (problem.isEmpty() && queues == QStringLiteral("rejecting")) problem = tool(QStringLiteral("cupsreject"), {salle});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int before = lastJob();

    testing::FakeServices fake;
    machine::printer() = machine::printOnDefaultPrinter;  // the real spooler
    struct Server {  // another spooler address for this process, while it lives
        explicit Server(const QString& socket) { cupsSetServer(QFile::encodeName(socket).constData()); }
        ~Server() { cupsSetServer(nullptr); }  // back to CUPS_SERVER
    };
    std::optional<Server> server;
    std::optional<SilentSpooler> silent;
    if (queues == QStringLiteral("no spooler")) server.emplace(QDir(cupsDir()).filePath(QStringLiteral("none.sock")));
    if (queues == QStringLiteral("silent")) server.emplace(silent.emplace().address());
    // The pages as the program hands them to the spooler.
    QList<QImage> pages;
    machine::printer() = [&pages](const QImage& page, const QString& name, QString* error) {
        pages << page;
        return machine::printOnDefaultPrinter(page, name, error);
    };
    // While a page is on its way, the windows are asked to repaint every
    // 100 ms, as a window uncovered on the screen is; each message says how
    // long the page took and whether the windows repainted meanwhile.
    Paints paints;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->update();
    });
    repaint.start(100);
    QElapsedTimer clock;
    struct Said {
        qint64 afterMs;
        int paints;
        bool resultsShown;
    };
    QList<Said> said;
    bool hourglass = false;
    QTimer pointer;  // the pointer while page 2 is on its way
    QObject::connect(&pointer, &QTimer::timeout, [&hourglass] {
        hourglass |= QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    const auto fakeBox = forms::services().messageBox;
    forms::services().messageBox = [&](const forms::MessageRequest& m) {
        said << Said{clock.restart(), paints.count,
                     Forms::exists<FrmResultat>() && Forms::get<FrmResultat>().isLoaded()};
        paints.count = 0;
        return fakeBox(m);
    };
    Module1.Chemin = QDir::currentPath();
    Module1.Prenom = QStringLiteral("Léa");
    // Forty jobs liked and twenty choices: page 3 runs past its sheet, higher
    // than an A4 sheet's printable area is for its width, so it is printed
    // narrower than the sheet.
    Module1.NbOui = 40;
    for (int i = 1; i <= 40; ++i) Module1.MetierOui[i] = QStringLiteral("Métier %1").arg(i);
    Module1.NumChoix = QStringLiteral("20");
    for (int k = 1; k <= 20; ++k) {
        Module1.MetierChoisi[k] = QStringLiteral("Choisi %1").arg(k);
        Module1.MetiersAutres[k] = QStringLiteral("Autre %1 et Autre %2").arg(2 * k).arg(2 * k + 1);
    }
    StandardError standardError;

    // "Imprimer" on the results window: the three pages. A click on
    // "Quitter" while the first page is on its way waits, as during a pause,
    // and is handled once the report is printed or refused.
    auto& r = Forms::get<FrmResultat>();
    r.show();
    r.installEventFilter(&paints);
    QVERIFY(r.CmdImprim[1]->isVisible());
    const bool hangs = queues == QStringLiteral("silent");
    if (hangs) QTimer::singleShot(300, r.CmdQuit, [&r] { testing::postClick(r.CmdQuit); });
    clock.start();
    testing::click(r.CmdImprim[1]);
    QVERIFY(Forms::exists<FrmResultat>() && r.isVisible());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (hangs) QVERIFY2(!Forms::exists<FrmResultat>() || !r.isLoaded(), "the click given while printing was lost");
    else QVERIFY(r.isVisible());
    QVERIFY(!Forms::exists<FrmImpr>() || !Forms::get<FrmImpr>().isLoaded());
    QVERIFY(!Forms::exists<FrmImpr3>() || !Forms::get<FrmImpr3>().isLoaded());
    QVERIFY(fake.pauses.isEmpty());

    // "Imprimer cette page" on page 2: the notice for 5 s once the spooler
    // has the page, the message alone when it has not; then the buttons
    // back and the usual pointer.
    auto& page2 = Forms::get<FrmImpr2>();
    page2.show();
    page2.installEventFilter(&paints);
    pointer.start(50);
    clock.restart();
    testing::click(page2.CmdImprim);
    pointer.stop();
    QCOMPARE(fake.pauses, taken ? QList<float>{5.0f} : QList<float>{});
    QVERIFY(page2.CmdImprim->visible() && page2.CmdRetour->visible() && page2.CmdSuite->visible());
    QVERIFY(!page2.FraMessImpr->visible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    server.reset();
    const QString errors = standardError.text();
    const QList<Job> jobs = jobsAfter(before);
    if (!taken) {
        // One message a page, and the scheduler holds nothing.
        QCOMPARE(fake.messages.size(), 4);
        for (const forms::MessageRequest& m : fake.messages) {
            QCOMPARE(m.text, QStringLiteral("Impossible d'imprimer la page"));
            QCOMPARE(m.buttons, forms::MsgButtons::OK);
        }
        QCOMPARE(jobs.size(), 0);
        // Why, on the program's standard error: a line a page, naming it.
        for (const char* page : {"Quest - page 1", "Quest - page 2", "Quest - page 3"})
            QVERIFY2(errors.contains(QLatin1String(page)), qPrintable(errors));
        if (queues == QStringLiteral("rejecting"))  // in the spooler's own words
            QVERIFY2(errors.contains(QStringLiteral("not accepting jobs")), qPrintable(errors));
        if (hangs) {
            // Each page given up within the bound (14 s), the windows
            // repainting all the while, the hourglass on page 2's pointer.
            QCOMPARE(said.size(), 4);
            for (const Said& s : said) {
                QVERIFY2(s.afterMs < 17000, qPrintable(QString::number(s.afterMs)));
                QVERIFY2(s.paints >= 10, qPrintable(QString::number(s.paints)));
            }
            // "Quitter", clicked during the first page, had not acted.
            QVERIFY(said[0].resultsShown && said[2].resultsShown);
            QVERIFY(hourglass);
            // Given up by libcups once 4 s to connect and 8 s for the answers
            // had passed, in its own words.
            QCOMPARE(errors.count(QRegularExpression(QStringLiteral("n'a pas répondu en 12 s \\(.+\\)\\."))), 4);
        }
        return;
    }
    QVERIFY2(!errors.contains(QStringLiteral("non imprimée")), qPrintable(errors));
    QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.value(0).text));
    // One job a page, on the default printer, each one A4 portrait page.
    QCOMPARE(jobs.size(), 4);
    const QStringList titles = {QStringLiteral("Quest - page 1"), QStringLiteral("Quest - page 2"),
                                QStringLiteral("Quest - page 3"), QStringLiteral("Quest - page 2")};
    for (int i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        QCOMPARE(job.queue, salle);
        QCOMPARE(job.title, titles[i]);
        // A4 by its standard name or its short one.
        QVERIFY2(job.media == QStringLiteral("iso_a4_210x297mm") || job.media == QStringLiteral("A4"), qPrintable(job.media));
        const QString info = output(QStringLiteral("pdfinfo"), {job.document});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(job.document + ": " + info));
        const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // A4: 210 x 297 mm, 595.3 x 841.9 points, higher than wide.
        QVERIFY2(qAbs(size.captured(1).toDouble() - 595.3) < 1 && qAbs(size.captured(2).toDouble() - 841.9) < 1,
                 qPrintable(info));
    }
    // What the page shows is on the sheet with its proportions, as wide as
    // the printable width allows, in the middle of the sheet's width.
    QCOMPARE(pages.size(), 4);
    for (int i = 0; i < jobs.size(); ++i) {
        QTemporaryDir dir;
        output(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                            QStringLiteral("-singlefile"), jobs[i].document,
                                            dir.filePath(QStringLiteral("sheet"))});
        const QImage sheet(dir.filePath(QStringLiteral("sheet.png")));
        QVERIFY(!sheet.isNull());
        const QRect printed = inkOf(sheet), shown = inkOf(pages[i]);
        const double printedRatio = double(printed.width()) / printed.height();
        const double shownRatio = double(shown.width()) / shown.height();
        QVERIFY2(qAbs(printedRatio / shownRatio - 1) < 0.02,
                 qPrintable(QStringLiteral("page %1: %2 printed, %3 shown").arg(i + 1).arg(printedRatio).arg(shownRatio)));
        const int left = printed.left(), right = sheet.width() - 1 - printed.right();
        QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("page %1: margins %2 and %3").arg(i + 1).arg(left).arg(right)));
        // Page 3, higher than the sheet allows at its width, leaves more
        // than the sheet's own margins on each side.
        if (i == 2) QVERIFY2(left > sheet.width() / 20, qPrintable(QStringLiteral("page 3: margin %1").arg(left)));
    }
    // The paused printer still holds them, to print once it is started.
    if (queues == QStringLiteral("paused")) {
        cups_job_t* pending = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &pending, salle.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(count, pending);
        QCOMPARE(count, 4);
    }
}

void TestRealCups::programsStartWithoutCups() {
    // libcups is loaded by the first print: no program of the suite needs it
    // (and the score of libraries it brings) to start. The programs are the
    // ones the build adds (OSTRAL_PROGRAMS, from ostral_add_program).
    const QDir suite(qEnvironmentVariable("OSTRAL_SUITE_DIR"));
    const QStringList programs = qEnvironmentVariable("OSTRAL_PROGRAMS").split(u',', Qt::SkipEmptyParts);
    QVERIFY2(!programs.isEmpty(), "OSTRAL_PROGRAMS names no program");
    for (const QString& program : programs) {
        const QString path = suite.filePath(program);
        QVERIFY2(QFileInfo(path).isExecutable(), qPrintable(path + " is not in the suite folder"));
        const QString dynamic = output(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
        QVERIFY2(dynamic.contains(QStringLiteral("NEEDED")), qPrintable(program + ": " + dynamic));
        QVERIFY2(!dynamic.contains(QStringLiteral("libcups")), qPrintable(program));
    }
}

QTEST_MAIN(TestRealCups)
#include "test_realcups.moc"
