// What counts as the pupil's input, for the waits that hold it or drop it
// (forms/pause.h, forms::endOfStage).
#pragma once

#include <QEvent>

namespace forms {

// The mouse, the keys, the wheel, touch, a context menu and a window's
// close box.
bool isPupilInput(QEvent::Type type);

} // namespace forms
