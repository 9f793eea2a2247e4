#pragma once

#include <QString>

namespace ui {

/// Selects the language of every text looked up by key (qtTrId in C++, qsTrId in QML): the chain of `code`
/// ("zh_CN"), then English for any key that the language lacks. Live layouts take the new texts at once.
void useLanguage(const QString& code);

/// The code of the language in use; "en_US" until one is chosen.
QString language();

} // namespace ui
