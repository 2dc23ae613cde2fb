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

} // namespace questionnaire
