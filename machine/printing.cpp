#include "machine/printing.h"

#include <QDir>
#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <type_traits>

namespace machine {

namespace {
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// The page at the top of the painter's area, centred across, scaled with its
// aspect kept.
void drawPage(QPainter& p, const QImage& page) {
    const QRect area = p.viewport();
    QSize size = page.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, page);
}

// The calls of libcups that printing makes. The library is loaded when the
// first page is printed, not when a program starts: it brings a score of
// libraries (Kerberos, GnuTLS, Avahi...) that every start would pay for.
struct Cups {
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
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("ostral-page-XXXXXX.pdf")));
    if (!file.open()) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));
    if (!writePagePdf(file, page, documentName, error)) return false;
    if (!file.flush()) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));

    const Cups& lib = cups();
    if (!lib.missing.isEmpty())
        return fail(error, QStringLiteral("La bibliothèque d'impression (libcups) manque : %1").arg(lib.missing));
    auto reason = [&lib] { return QString::fromUtf8(lib.lastErrorString()); };
    cups_dest_t* dest = lib.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return fail(error, QStringLiteral("Aucune imprimante par défaut n'est installée (%1).").arg(reason()));
    // The options the user set for that printer, then the sheet: A4.
    cups_option_t* options = nullptr;
    int count = 0;
    for (int i = 0; i < dest->num_options; ++i)
        count = lib.addOption(dest->options[i].name, dest->options[i].value, count, &options);
    count = lib.addOption("media", "iso_a4_210x297mm", count, &options);
    const QString printer = QString::fromUtf8(dest->name);
    const int job = lib.printFile2(CUPS_HTTP_DEFAULT, dest->name, QFile::encodeName(file.fileName()).constData(),
                                   documentName.toUtf8().constData(), count, options);
    lib.freeOptions(count, options);
    lib.freeDests(1, dest);
    if (job == 0) return fail(error, QStringLiteral("L'imprimante %1 a refusé la page (%2).").arg(printer, reason()));
    return true;
}

Printer& printer() {
    static Printer current = printOnDefaultPrinter;
    return current;
}

void resetPrinter() { printer() = printOnDefaultPrinter; }

bool printImage(const QImage& page, const QString& documentName, QString* error) {
    QString why;
    const bool ok = printer()(page, documentName, &why);
    if (!ok && error) *error = why;
    return ok;
}

} // namespace machine
