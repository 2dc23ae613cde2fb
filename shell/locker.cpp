/*
 * Builds and drives a sheet's locker panel. lockerRows describes the controls and binds them to
 * the panel's members. showLocker picks which hidden pictogram ImaKiosque copies. A click opens
 * the label frame, and the timer closes it again.
 */
#include "locker.h"
#include "kit.h"

#include "assets/common/pictures.h"
#include "assets/lockers/pictures.h"
#include "refdb/refdb.h"

using namespace forms;

namespace shell {

Rows LockerPanel::lockerRows(const LockerLook& look) {
    Row kiosque = image("ImaKiosque");
    if (look.framed) kiosque.border();
    if (look.stretched) kiosque.stretch();
    Rows rows{kiosque.pointer(common::pictures::handPointer()).at(look.pictogram).onClick([this] { ImaKiosque_Click(); })
                  .to(ImaKiosque)};
    for (int k = 0; k < refdb::codes::lockerCount; ++k) {
        Row pictogram = image("ImaPicto").index(k);
        if (look.stretched) pictogram.stretch();
        // Pictogram k is locker k + 1's, so locker 5 lies at index 4.
        rows.push_back(pictogram.picture(lockers::pictures::pictogram(k + 1, look.pictogramPixels)).at(look.hiddenAt(k))
                           .hidden().in(ImaPicto));
    }
    rows.insert(rows.end(), {
        frame("CadCommad").caption(look.frameCaption).flat().back(0xE0E0E0).fore(0x800000).at(look.frame)
            .to(CadCommad),
        // A label too long for the box is written smaller, down to 6.75 pt.
        fitLabel("EtiCommad", FitLabel::Fit::Shrink, 6.75).inside("CadCommad").caption(look.labelCaption)
            .back(0xE0E0E0).fore(0x800080).centred().font(kMsSansSerif, 9.75, Bold).at(look.label).to(EtiCommad),
        timer("Minuterie1").interval(5000).onTimer([this] { Minuterie1_Timer(); }).to(Minuterie1),
    });
    return rows;
}

bool LockerPanel::showLocker(const QString& number) {
    m_number = number;
    const auto index = refdb::codes::pictogramIndex(number);
    m_hasPictogram = index.has_value();
    // The hidden pictogram's picture is reused, so the shown one is the same image that was
    // prepared at the look's size.
    ImaKiosque->setPicture(m_hasPictogram ? ImaPicto[*index]->picture() : QPixmap());
    ImaKiosque->setMousePointer(m_hasPictogram ? common::pictures::handPointer() : QCursor());
    return m_hasPictogram;
}

void LockerPanel::ImaKiosque_Click() {
    // With no pictogram, the zone has no hand pointer and a click does nothing.
    if (!m_hasPictogram) return;
    CadCommad->setVisible(true);
    // The caption is read from the database on each click.
    EtiCommad->setCaption(refdb::LibelleKiosque(m_number));
    // Turning the timer on restarts its count: the label stays five full
    // seconds after the last click.
    Minuterie1->setEnabled(true);
}

void LockerPanel::Minuterie1_Timer() {
    // Turning the timer off makes it fire once for each run of clicks.
    CadCommad->setVisible(false);
    Minuterie1->setEnabled(false);
}

} // namespace shell
