// The organisation charts' shared layout, in pixels of the 800 x 600
// background: the pool panel behind the job labels and the chart panel
// behind the boxes. The five windows place their controls inside these.
#pragma once

#include <QRect>

namespace organigramme {

constexpr int kBackgroundWidth = 800, kBackgroundHeight = 600;
// Yellow panel behind the pool of job labels.
inline QRect poolPanel() { return {20, 20, 531, 161}; }
// Teal panel behind the chart.
inline QRect chartPanel() { return {22, 225, 679, 266}; }

} // namespace organigramme
