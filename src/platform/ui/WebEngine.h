#pragma once

namespace ui {

/// Readies what the browser engine needs before its first web view: a graphics context that the windows share.
/// It is made then, not at start-up, where starting OpenGL would cost more than the whole splash.
void prepareWebEngine();

} // namespace ui
