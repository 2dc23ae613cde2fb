// The explanation page of each acronym: a heading line, an empty line and a
// short text.
#pragma once

#include <QString>

namespace sigles {

// The page's text for an acronym, compared exactly; empty for an unknown one.
QString explanation(const QString& sigle);

} // namespace sigles
