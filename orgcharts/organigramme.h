// The organisation charts: five workplaces played one after the other,
// each a window of the chart engine naming its description.
#pragma once

#include "chart.h"
#include "shell/activity.h"

namespace organigramme {

class FrmClg : public ChartWindow {
public:
    FrmClg() : ChartWindow(collegeChart()) {}
protected:
    void showNext() override;
};

class FrmMairie : public ChartWindow {
public:
    FrmMairie() : ChartWindow(mairieChart()) {}
protected:
    void showNext() override;
};

class FrmHotel : public ChartWindow {
public:
    FrmHotel() : ChartWindow(hotelChart()) {}
protected:
    void showNext() override;
};

class FrmChantier : public ChartWindow {
public:
    FrmChantier() : ChartWindow(chantierChart()) {}
protected:
    void showNext() override;
};

// The last window: "Quitter" and its exit door end the program.
class FrmMagasin : public ChartWindow {
public:
    FrmMagasin() : ChartWindow(magasinChart()) {}
};

// The introduction text.
extern const QString kIntroText;

// The program's introduction and first window.
shell::Activity activity();

} // namespace organigramme
