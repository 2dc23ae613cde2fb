// Printing a page image: drawn by Qt into a PDF document, handed to the
// print spooler (CUPS).
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace forms {

// `page` as a one-page PDF document titled `documentName`: A4 portrait,
// the page scaled to the printable area with its aspect kept, at the top
// and centred across.
bool writePagePdf(QIODevice& out, const QImage& page, const QString& documentName, QString* error);

// Sends `page` to the system's default printer (the user's choice, then the
// spooler's), without a dialog, as one A4 portrait job titled
// `documentName`. True once the spooler has accepted the job (a printer
// that is paused prints it later); false with a reason when there is no
// default printer, the spooler cannot be reached or it refuses the job.
bool printOnDefaultPrinter(const QImage& page, const QString& documentName, QString* error);

} // namespace forms
