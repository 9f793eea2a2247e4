#pragma once

namespace device {

/// Asks the desktop not to blank the screen or sleep while the client runs. A machine without a screen saver
/// service keeps its own habits; nothing fails.
void keepAwake();

} // namespace device
