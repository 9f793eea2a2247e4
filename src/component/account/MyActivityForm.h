#pragma once

#include "platform/ui/Screen.h"

#include <QVariantMap>

namespace component {

/// The viewing history of the stored customer, newest answer first as the service sends it; each row plays its
/// item again in the main player or in picture-in-picture.
class MyActivityForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::ListControl, customerHistoryList)
    /// Shown while the list is empty.
    ZELVO_CONTROL(ui::Label, emptyNote)

    MyActivityForm();

    /// Asks for the stored customer's history.
    Q_INVOKABLE void init();

    /// The texts of a row: `rowNumber`, `title`, `descr` with `descrShown`, `res`, `time` and `watchFrom`.
    Q_INVOKABLE QVariantMap describe(int index) const;
    Q_INVOKABLE void play(int index);
    Q_INVOKABLE void playPip(int index);

private:
    void start(int index, bool pip);
    void followList();
};

} // namespace component
