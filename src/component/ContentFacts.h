#pragma once

#include <QString>

namespace component {

/// What a page shows of a content beside its title: its year and its length, those of the two it has, apart by
/// "  ·  ": "2019  ·  1 h 42 min".
QString contentFacts(const QString& year, const QString& length);

} // namespace component
