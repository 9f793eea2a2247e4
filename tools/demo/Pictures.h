#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

/// A PNG picture made for the stand-ins, the same for the same name: a dark backdrop with soft lights in colours
/// that the name chooses. `width` 0 gives 1280 pixels; the height is always 9/16 of the width.
QByteArray picture(const QString& name, int width);

} // namespace demo
