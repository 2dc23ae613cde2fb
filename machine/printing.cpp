#include "machine/printing.h"

#include "forms/pause.h"
#include "forms/services.h"

#include <QDir>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <type_traits>

namespace machine {

namespace {

// How long the spooler is waited for: to connect, then for its answers
// (every request of a page, from the moment it was asked for). A spooler
// on the school's network that hangs costs the pupil at most kGiveUp a
// page, the windows repainting meanwhile.
constexpr std::chrono::milliseconds kConnect{4000};
constexpr std::chrono::seconds kAnswer{8};
constexpr std::chrono::seconds kGiveUp{14};

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// What the page shows: its pixels that are not white.
QRect inkOf(const QImage& page) {
    const QImage img = page.convertToFormat(QImage::Format_RGB32);
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? page.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// What the page shows, at the top of the painter's area, centred across,
// scaled with its aspect kept: its white surround is left out, so it stands
// in the middle of the sheet's width.
void drawPage(QPainter& p, const QImage& page) {
    const QRect area = p.viewport();
    const QRect ink = inkOf(page);
    QSize size = ink.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, page, ink);
}

// The calls of libcups that printing makes. The library is loaded when the
// first page is printed, not when a program starts: it brings a score of
// libraries (Kerberos, GnuTLS, Avahi...) that every start would pay for.
struct Cups {
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    QString missing;  // why it could not be loaded; empty once it is
};

const Cups& cups() {
    static const Cups loaded = [] {
        Cups c;
        QLibrary lib(QStringLiteral("cups"), 2);
        if (!lib.load()) {
            c.missing = lib.errorString();
            return c;
        }
        auto resolve = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(name));
            if (!fn && c.missing.isEmpty()) c.missing = lib.errorString();
        };
        resolve(c.server, "cupsServer");
        resolve(c.port, "ippPort");
        resolve(c.encryption, "cupsEncryption");
        resolve(c.connect, "httpConnect2");
        resolve(c.setTimeout, "httpSetTimeout");
        resolve(c.close, "httpClose");
        resolve(c.getNamedDest, "cupsGetNamedDest");
        resolve(c.addOption, "cupsAddOption");
        resolve(c.printFile2, "cupsPrintFile2");
        resolve(c.freeOptions, "cupsFreeOptions");
        resolve(c.freeDests, "cupsFreeDests");
        resolve(c.lastErrorString, "cupsLastErrorString");
        return c;
    }();
    return loaded;
}

// One page on its way to the spooler, shared by the program's thread, which
// waits for it with its windows repainting, and the thread that talks to
// the spooler. A spooler that does not answer in time loses the page: the
// program's thread stops waiting at kGiveUp even if the other thread is
// still held (a name that takes long to look up), and that thread's outcome
// is then dropped.
struct Submission {
    std::shared_ptr<QTemporaryFile> file;
    QByteArray title;
    QByteArray server;     // the spooler, as the program's thread finds it
    int port = 0;
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> done{false};
    std::atomic<bool> abandoned{false};
    bool timedOut = false;
    bool printed = false;
    QString error;
};

// libcups's wait for an answer: on while the page's time lasts.
int keepWaiting(http_t*, void* data) {
    auto* s = static_cast<Submission*>(data);
    if (s->abandoned || std::chrono::steady_clock::now() >= s->deadline) {
        s->timedOut = true;
        return 0;
    }
    return 1;
}

// On the spooler's thread: the default printer, then the job. libcups's
// error, like its settings, is the calling thread's own.
void submit(const std::shared_ptr<Submission>& s) {
    const Cups& lib = cups();
    auto reason = [&lib] { return QString::fromUtf8(lib.lastErrorString()); };
    // A socket's path, or a host and its port.
    const QString spooler = s->server.startsWith('/') ? QString::fromUtf8(s->server)
                                                       : QStringLiteral("%1:%2").arg(QString::fromUtf8(s->server)).arg(s->port);
    const auto finish = [&s](bool printed, const QString& error) {
        s->printed = printed;
        s->error = error;
        s->done = true;
    };
    http_t* http = lib.connect(s->server.constData(), s->port, nullptr, AF_UNSPEC, s->encryption, 1,
                               int(kConnect.count()), nullptr);
    if (!http)
        return finish(false, QStringLiteral("Le serveur d'impression %1 ne répond pas (%2).").arg(spooler, reason()));
    lib.setTimeout(http, 1.0, keepWaiting, s.get());
    const auto noAnswer = [&] {
        return QStringLiteral("Le serveur d'impression %1 n'a pas répondu en %2 s (%3).")
            .arg(spooler)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(kConnect + kAnswer).count())
            .arg(reason());
    };
    cups_dest_t* dest = lib.getNamedDest(http, nullptr, nullptr);
    if (!dest) {
        const QString why = s->timedOut ? noAnswer()
                                        : QStringLiteral("Aucune imprimante par défaut n'est installée (%1).").arg(reason());
        lib.close(http);
        return finish(false, why);
    }
    // The options the user set for that printer, then the sheet: A4.
    cups_option_t* options = nullptr;
    int count = 0;
    for (int i = 0; i < dest->num_options; ++i)
        count = lib.addOption(dest->options[i].name, dest->options[i].value, count, &options);
    count = lib.addOption("media", "iso_a4_210x297mm", count, &options);
    const QString printer = QString::fromUtf8(dest->name);
    const int job = lib.printFile2(http, dest->name, QFile::encodeName(s->file->fileName()).constData(),
                                   s->title.constData(), count, options);
    lib.freeOptions(count, options);
    lib.freeDests(1, dest);
    const QString why = job != 0     ? QString()
                        : s->timedOut ? noAnswer()
                                      : QStringLiteral("L'imprimante %1 a refusé la page (%2).").arg(printer, reason());
    lib.close(http);
    finish(job != 0, why);
}
} // namespace

bool writePagePdf(QIODevice& out, const QImage& page, const QString& documentName, QString* error) {
    if (page.isNull()) return fail(error, QStringLiteral("La page à imprimer est vide."));
    QPdfWriter pdf(&out);
    pdf.setTitle(documentName);
    pdf.setResolution(300);
    // Margins that every printer can print on.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf)) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));
    drawPage(p, page);
    if (!p.end()) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));
    return true;
}

bool printOnDefaultPrinter(const QImage& page, const QString& documentName, QString* error) {
    // The page goes to the spooler as a PDF file of its own, through libcups,
    // which answers with the job's number, or 0 and why it was refused.
    auto file = std::make_shared<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("ostral-page-XXXXXX.pdf")));
    if (!file->open()) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));
    if (!writePagePdf(*file, page, documentName, error)) return false;
    if (!file->flush()) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));

    const Cups& lib = cups();
    if (!lib.missing.isEmpty())
        return fail(error, QStringLiteral("La bibliothèque d'impression (libcups) manque : %1").arg(lib.missing));
    auto s = std::make_shared<Submission>();
    s->file = file;
    s->title = documentName.toUtf8();
    s->server = QByteArray(lib.server());
    s->port = lib.port();
    s->encryption = lib.encryption();
    const auto start = std::chrono::steady_clock::now();
    s->deadline = start + kConnect + kAnswer;
    std::thread(submit, s).detach();
    forms::waitRepainting([&] { return s->done || std::chrono::steady_clock::now() >= start + kGiveUp; });
    if (!s->done) {
        s->abandoned = true;
        return fail(error, QStringLiteral("Le serveur d'impression %1 n'a pas répondu en %2 s.")
                               .arg(QString::fromUtf8(s->server)).arg(kGiveUp.count()));
    }
    return s->printed || fail(error, s->error);
}

Printer& printer() {
    static Printer current = printOnDefaultPrinter;
    return current;
}

void resetPrinter() { printer() = printOnDefaultPrinter; }

bool printImage(const QImage& page, const QString& documentName, QString* error) {
    QString why;
    const bool ok = printer()(page, documentName, &why);
    if (!ok) {
        // The pupil is told only that the page did not print; why is written
        // where a teacher finds it: the program's standard error.
        const QString line = QStringLiteral("%1 : %2 non imprimée : %3\n").arg(forms::programName(), documentName, why);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        if (error) *error = why;
    }
    return ok;
}

} // namespace machine
