/*
 * Turns a page image into print. drawPage scales the page into a painter's area, printOn paints it
 * on a Qt printer, and writePagePdf paints it into a one-page A4 PDF. printOnDefaultPrinter writes
 * that PDF to a temporary file and submits it to the CUPS default destination. Each entry point
 * returns false with a French reason through fail, which fills in the reason only when a place for
 * it is given.
 */
#include "printing.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace forms {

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
    // Example: a 600 x 1000 page in a 1200 x 1500 area scales to 900 x 1500, so it is drawn 150
    // pixels in from the left and at the area's top.
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, page);
}

QString cupsReason() { return QString::fromUtf8(cupsLastErrorString()); }
} // namespace

bool printOn(QPrinter& printer, const QImage& page, const QString& documentName, QString* error) {
    if (page.isNull()) return fail(error, QStringLiteral("La page à imprimer est vide."));
    printer.setDocName(documentName);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    QPainter p;
    if (!p.begin(&printer))
        return fail(error, QStringLiteral("L'imprimante %1 ne répond pas.").arg(printer.printerName()));
    drawPage(p, page);
    if (!p.end()) return fail(error, QStringLiteral("L'impression n'a pas pu se terminer."));
    // A painter can end without error while the printer has failed or been cancelled, so the
    // printer's state is checked as well.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return fail(error, QStringLiteral("L'imprimante a refusé la page."));
    return true;
}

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
    // The PDF must be on disk before libcups reads the file by its name.
    if (!file.flush()) return fail(error, QStringLiteral("La page n'a pas pu être préparée pour l'impression."));

    // A null name asks for the default destination; the result is allocated here and freed by
    // cupsFreeDests below.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return fail(error, QStringLiteral("Aucune imprimante par défaut n'est installée (%1).").arg(cupsReason()));
    // The options the user set for that printer, then the sheet: A4.
    cups_option_t* options = nullptr;
    int count = 0;
    for (int i = 0; i < dest->num_options; ++i)
        count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &options);
    // The A4 option is added last, so it replaces any media option copied from the printer's own
    // settings.
    count = cupsAddOption("media", "iso_a4_210x297mm", count, &options);
    // The name is copied now because cupsFreeDests frees the destination before the error message
    // needs it.
    const QString printer = QString::fromUtf8(dest->name);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, QFile::encodeName(file.fileName()).constData(),
                                   documentName.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    cupsFreeDests(1, dest);
    if (job == 0) return fail(error, QStringLiteral("L'imprimante %1 a refusé la page (%2).").arg(printer, cupsReason()));
    return true;
}

} // namespace forms
