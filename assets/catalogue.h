// The suite's named pictures. Each picture group of assets/ lists what it
// draws as a catalogue of named drawings; everything() gathers the groups.
//
// Names: "<group>/<name>" for a window's own pictures, loaded with
// picture(); "Images/<file>" for the picture files a table names, which go
// to the suite's Images/ folder and are loaded from there by file name.
//
// The drawings run at build time only: makepics draws everything() into the
// suite folder (library ostral_drawings, linked by makepics and the picture
// tests); the programs link ostral_assets, whose picture() loads what was
// built.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>

namespace pics {

struct Picture {
    QString name;
    std::function<QImage()> draw;
};
using Catalogue = QList<Picture>;

// Every group's catalogue, in one list (ostral_drawings).
const Catalogue& everything();

// The named window picture, as built (ostral_assets). An unknown name is a
// programming error: it throws std::logic_error naming the picture.
QPixmap picture(const QString& name);

} // namespace pics
