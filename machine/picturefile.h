// The picture files a program shows from its Images/ folder, named by a
// table or by the program.
#pragma once

#include <QPixmap>
#include <QString>

namespace machine {

// A picture file of the program's Images/ folder, by the bare name a table
// gives: <chemin>/Images/<file>, or the same name in another case (a folder
// copied from another system). A missing file throws forms::Failure
// "Fichier image introuvable : « <path> »"; a file that is no picture, is empty,
// cut short or damaged (picturecheck.h), larger than the image reader
// decodes, or something that is not a file (a named pipe, a device, a
// folder: never waited on nor read) "Fichier image illisible : « <path> »".
QPixmap pictureFile(const QString& chemin, const QString& file);

} // namespace machine
