#pragma once

#include "manager/LanguageManager.h"

namespace component {

/// Applies a language the viewer chose: stores it, makes it the only locale of the chain, and has every shown
/// text looked up again. Every screen that changes the language does it through this.
void applyLanguage(const manager::Language& language);

} // namespace component
