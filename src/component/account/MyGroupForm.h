#pragma once

#include "platform/ui/Screen.h"

#include <QVariantMap>

namespace component {

/// The groups of the service, with a tick on those the stored customer belongs to; a tap joins or leaves one.
class MyGroupForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::ListControl, myGroupList)
    ZELVO_CONTROL(ui::Label, emptyNote)

    MyGroupForm();

    /// Asks for the groups of the stored customer.
    Q_INVOKABLE void init();

    /// Whether a row shows its tick: all but a `selected` of 0, "0", "" or false; also when it is absent.
    Q_INVOKABLE static bool ticked(const QVariant& entry);
    /// Joins or leaves the group of the row at once, without waiting for the answer.
    Q_INVOKABLE void toggle(int index);
};

} // namespace component
