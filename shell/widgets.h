// Controls that many windows of the suite share.
#pragma once

#include "forms/controls.h"

namespace shell {

// A transparent click zone without caption, laid over a drawn bar or word,
// with the pointing-hand pointer (twips).
forms::Label* hotZone(QWidget* parent, const QRect& twips, const QString& name = QString());

} // namespace shell
