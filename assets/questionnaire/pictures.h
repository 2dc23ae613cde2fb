// Pictures of the interests questionnaire: its windows, its report pages and
// the job pictures its tables name.
#pragma once

#include "assets/catalogue.h"

#include <QImage>
#include <QSize>
#include <QStringList>

namespace questionnaire {

// Every picture of the group: "questionnaire/<name>" for the windows and
// "Images/<file>" for the job pictures of the tables.
pics::Catalogue catalogue();

// The job pictures: 305 x 217 for the job-pictures stage (shown unscaled),
// 169 x 137 for the choice stage (stretched into its frames).
inline constexpr QSize kJobPictureSize{305, 217};
inline constexpr QSize kChoicePictureSize{169, 137};
QStringList jobKeys();
QImage jobPicture(const QString& key, bool girl, QSize size);
pics::Catalogue jobCatalogue();
pics::Catalogue windowCatalogue();

namespace pictures {
// The windows' pictures: identification, statements, job pictures, choice
// among three jobs, results, family description.
inline QPixmap identWindow() { return pics::picture(QStringLiteral("questionnaire/ident")); }
inline QPixmap statementsWindow() { return pics::picture(QStringLiteral("questionnaire/quest")); }
inline QPixmap jobsWindow() { return pics::picture(QStringLiteral("questionnaire/metier")); }
inline QPixmap choicesWindow() { return pics::picture(QStringLiteral("questionnaire/metier2")); }
inline QPixmap resultsWindow() { return pics::picture(QStringLiteral("questionnaire/resultat")); }
inline QPixmap descriptionWindow() { return pics::picture(QStringLiteral("questionnaire/description")); }
// The results window's print buttons: an eye (preview) and a printer.
inline QPixmap eye() { return pics::picture(QStringLiteral("questionnaire/eye")); }
inline QPixmap printer() { return pics::picture(QStringLiteral("questionnaire/printer")); }
// The report pages: the banner, the pupil's name box, the titles of the
// profile and of the families.
inline QPixmap banner() { return pics::picture(QStringLiteral("questionnaire/banner")); }
inline QPixmap nameBox() { return pics::picture(QStringLiteral("questionnaire/namebox")); }
inline QPixmap profile() { return pics::picture(QStringLiteral("questionnaire/profil")); }
inline QPixmap families() { return pics::picture(QStringLiteral("questionnaire/familles")); }
} // namespace pictures

} // namespace questionnaire
