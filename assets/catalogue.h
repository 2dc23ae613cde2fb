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

#include "assets/record.h"

namespace pics {

struct Picture {
    QString name;
    std::function<QImage()> draw;
};
using Catalogue = QList<Picture>;

// Every group's catalogue, in one list (ostral_drawings).
const Catalogue& everything();

// The records of the programs the suite is built with and their picture
// groups' catalogues, in the order the root CMakeLists.txt adds them
// (ostral_drawings; the build writes this list from the programs
// ostral_add_program() adds).
const QList<pics::ProgramRecord>& programs();
Catalogue programGroups();

// A program as ostral_add_program() adds it: its folder, the name the build
// gives its executable, and its program.h's kProgram and kRecord.
struct AddedProgram {
    QString folder;
    QString executable;
    QString kProgram;
    pics::ProgramRecord record;
};
// Their records, once each is checked: its executable, its kProgram and its
// record's name are one name, and its record's group is its folder. Any
// other throws std::logic_error naming the program (the build's drawing
// stops on it).
QList<pics::ProgramRecord> checkedRecords(const QList<AddedProgram>& added);

// The named window picture, as built (ostral_assets). An unknown name
// throws std::logic_error naming the picture and the file; a missing or
// damaged file, std::runtime_error naming it (pack.h).
QPixmap picture(const QString& name);

} // namespace pics
