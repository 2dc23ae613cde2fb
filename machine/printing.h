// Printing a page image: drawn by Qt into a PDF document, handed to the
// print spooler (CUPS).
#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

namespace machine {

// `page` as a one-page PDF document titled `documentName`: A4 portrait,
// what the page shows (its white surround left out) scaled to the printable
// area with its aspect kept, at the top and centred across.
bool writePagePdf(QIODevice& out, const QImage& page, const QString& documentName, QString* error);

// Sends `page` to the system's default printer (the user's choice, then the
// spooler's), without a dialog, as one A4 portrait job titled
// `documentName`. True once the spooler has accepted the job (a printer
// that is paused prints it later); false with a reason when there is no
// default printer, the spooler cannot be reached, refuses the job or does
// not answer in time (about 14 s at the most). The program's windows go on
// repainting while the spooler is waited for; input given meanwhile is
// handled after (forms::waitRepainting).
bool printOnDefaultPrinter(const QImage& page, const QString& documentName, QString* error);

// Where printImage() sends a page: printOnDefaultPrinter, unless a test has
// put a fake printer in its place (resetPrinter() puts the real one back).
using Printer = std::function<bool(const QImage& page, const QString& documentName, QString* error)>;
Printer& printer();
void resetPrinter();

// Prints one page (a window's image) on the default printer, portrait,
// scaled to the printable area with its aspect kept; true once the spooler
// has accepted the job. Never writes a file instead. Why a page did not
// print is written to the program's standard error.
bool printImage(const QImage& page, const QString& documentName, QString* error = nullptr);

} // namespace machine
