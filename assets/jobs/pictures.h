// The job dictionary's window pictures, drawn from jobs/layout.h.
#pragma once

#include <QPixmap>
#include <QString>

namespace torlin::pictures {

QPixmap menu();           // 668 x 503: "J'explore les métiers" and its three bars
QPixmap familyChooser();  // 800 x 600: the ten family bars in two columns
QPixmap sectorChooser();  // 800 x 600: the fifteen sector bars in three columns
QPixmap sectorList();     // 800 x 600: heading band, list frame, books
QPixmap letterList();     // 800 x 600: the letter band, list frame with its tab, books
QPixmap sheet();          // 751 x 537: the job sheet's panels and the kiosk box

// The words drawn on the bars, in zone order.
QString menuBar(int i);
QString familyBar(int i);
QString sectorBar(int i);

} // namespace torlin::pictures
