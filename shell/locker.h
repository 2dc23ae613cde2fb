// The documentation locker of a sheet window: the pictogram of the locker
// where the pupil finds more, the eighteen pictograms kept hidden, and the
// frame with the locker's label, shown by a click on the pictogram and
// hidden five seconds after the last click.
#pragma once

#include "fitlabel.h"
#include "forms/design.h"

namespace shell {

// How a sheet shows its locker (twips).
struct LockerLook {
    QRect pictogram;                    // ImaKiosque
    bool framed = false;                // a single border around it
    bool stretched = false;             // pictograms stretched to their image's size
    int pictogramPixels = 50;           // the pictograms' drawing size
    std::function<QRect(int)> hiddenAt; // where pictogram k (0..17) lies, hidden
    QString frameCaption;               // CadCommad
    QRect frame;
    QString labelCaption;               // EtiCommad's design caption
    QRect label;                        // in the frame
};

// A sheet window derives from it (after forms::Form) and puts its rows in
// its description.
class LockerPanel {
public:
    forms::Image* ImaKiosque = nullptr;
    forms::ControlArray<forms::Image> ImaPicto;  // 0..17: locker n's pictogram is n - 1
    forms::Frame* CadCommad = nullptr;
    FitLabel* EtiCommad = nullptr;
    forms::Timer* Minuterie1 = nullptr;  // 5000 ms, running from the load

    // ImaKiosque, ImaPicto 0..17, CadCommad, EtiCommad and Minuterie1, in
    // that order.
    forms::Rows lockerRows(const LockerLook& look);
    // ImaKiosque takes the pictogram of locker `number` (as the database
    // writes it). A number outside 1 to 18 (or none) has no pictogram: no
    // picture then, and a click shows nothing. True when it has one.
    bool showLocker(const QString& number);

private:
    void ImaKiosque_Click();
    void Minuterie1_Timer();
    QString m_number;
    bool m_hasPictogram = false;
};

} // namespace shell
