#include "printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace forms {

namespace {
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}
} // namespace

bool printOn(QPrinter& printer, const QImage& page, const QString& documentName, QString* error) {
    if (page.isNull()) return fail(error, QStringLiteral("La page à imprimer est vide."));
    printer.setDocName(documentName);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    QPainter p;
    if (!p.begin(&printer))
        return fail(error, QStringLiteral("L'imprimante %1 ne répond pas.").arg(printer.printerName()));
    const QRect area = p.viewport();
    QSize size = page.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, page);
    if (!p.end()) return fail(error, QStringLiteral("L'impression n'a pas pu se terminer."));
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return fail(error, QStringLiteral("L'imprimante a refusé la page."));
    return true;
}

bool printOnDefaultPrinter(const QImage& page, const QString& documentName, QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return fail(error, QStringLiteral("Aucune imprimante par défaut n'est installée."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setOutputFileName(QString());
    return printOn(printer, page, documentName, error);
}

} // namespace forms
