// Printing a page image with Qt Print Support.
#pragma once

#include <QImage>
#include <QString>

class QPrinter;

namespace forms {

// Prints `page` as one job on `printer`: portrait, scaled to the printable
// area with its aspect kept, at the top and centred across. False with a
// reason when the job could not be started, finished or was refused.
bool printOn(QPrinter& printer, const QImage& page, const QString& documentName, QString* error);

// The same on the system's default printer, in its own format (never a
// file); no default printer is a failure.
bool printOnDefaultPrinter(const QImage& page, const QString& documentName, QString* error);

} // namespace forms
