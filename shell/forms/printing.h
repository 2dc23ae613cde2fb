// Printing a page image: drawn by Qt, handed to the print spooler (CUPS).
#pragma once

#include <QImage>
#include <QString>

class QIODevice;
class QPrinter;

namespace forms {

// Prints `page` as one job on `printer`: portrait, scaled to the printable
// area with its aspect kept, at the top and centred across. False with a
// reason when the job could not be started or finished.
bool printOn(QPrinter& printer, const QImage& page, const QString& documentName, QString* error);

// `page` as a one-page PDF document, A4 portrait, laid out as printOn does,
// titled `documentName`.
bool writePagePdf(QIODevice& out, const QImage& page, const QString& documentName, QString* error);

// Sends `page` to the system's default printer (the user's choice, then the
// spooler's), without a dialog, as one A4 portrait job titled
// `documentName`. True once the spooler has accepted the job (a printer
// that is paused prints it later); false with a reason when there is no
// default printer, the spooler cannot be reached or it refuses the job.
bool printOnDefaultPrinter(const QImage& page, const QString& documentName, QString* error);

} // namespace forms
