#pragma once

namespace ui {

/// Keeps the device's own soft keyboard from ever showing: text fields open the client's keyboards instead, and a
/// keyboard's text line takes a physical keyboard. Safe to call any number of times.
void suppressSystemKeyboard();

} // namespace ui
