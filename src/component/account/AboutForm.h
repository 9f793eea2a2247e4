#pragma once

#include "platform/ui/Screen.h"

namespace component {

/// The about page: what the client is, in four fixed texts of its layout.
class AboutForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Nothing to refresh: the page only shows its texts.
    Q_INVOKABLE void init() {}
};

} // namespace component
