// The suite's named pictures. Each picture group of assets/ lists what it
// draws as a catalogue of named drawings; everything() gathers the groups.
//
// Names: "<group>/<name>" for a window's own pictures, loaded with
// picture(); "Images/<file>" for the picture files a table names, which go
// to the suite's Images/ folder and are loaded from there by file name.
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

// Every group's catalogue, in one list.
const Catalogue& everything();

// The named picture. An unknown name is a programming error: it throws
// std::logic_error naming the picture.
QPixmap picture(const QString& name);

} // namespace pics
