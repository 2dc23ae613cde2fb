/*
 * Gathers every picture group's catalogue into one list, and checks each added program's record
 * before it is used. everything() builds its list once, on first call: the common group, then the
 * lockers group, then the groups of the programs the build adds. checkedRecords() walks the added
 * programs in their given order and returns their records in that order.
 */
#include "assets/catalogue.h"

#include "assets/common/pictures.h"
#include "assets/lockers/pictures.h"

#include <stdexcept>

namespace pics {

// The shared groups, then each program's group.
const Catalogue& everything() {
    // A function-local static, so the list is built once on first call and later calls return the
    // same list.
    static const Catalogue all = [] {
        Catalogue c;
        c += common::catalogue();
        c += lockers::catalogue();
        c += programGroups();
        return c;
    }();
    return all;
}

QList<pics::ProgramRecord> checkedRecords(const QList<AddedProgram>& added) {
    QList<pics::ProgramRecord> records;
    for (const AddedProgram& p : added) {
        const QString where = QStringLiteral("The program ") + p.executable + QStringLiteral(" of ") + p.folder;
        // The three checks run in this order and the first mismatch throws. Any records gathered
        // so far are discarded with it.
        if (p.kProgram != p.executable)
            throw std::logic_error((where + QStringLiteral(" names itself ") + p.kProgram +
                                    QStringLiteral(" in its program.h (kProgram)")).toStdString());
        if (p.record.name != p.executable)
            throw std::logic_error((where + QStringLiteral(" has a record named ") + p.record.name).toStdString());
        // A record whose group is not its folder would draw its pictures
        // under another group's name.
        if (p.record.group != p.folder)
            throw std::logic_error((QStringLiteral("The record of ") + p.record.name + QStringLiteral(" names the group ") +
                                    p.record.group + QStringLiteral(", not its folder ") + p.folder)
                                       .toStdString());
        records.append(p.record);
    }
    return records;
}

} // namespace pics
