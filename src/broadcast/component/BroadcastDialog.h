#pragma once

#include "platform/ui/Popup.h"

namespace broadcast {

/// Asks for a title and a category before a broadcast, and whether to watch it back. On commit its data are
/// `videoTitle` (as typed), `contentCategoryId` and `playPreview`.
class BroadcastDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::TextField, videoTitle)
    ZELVO_CONTROL(ui::TextField, category_name)
    ZELVO_CONTROL(ui::ListControl, contentCategoryList)
    ZELVO_CONTROL(ui::CheckBox, playPreview)
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Button, btnCancel)
    ZELVO_CONTROL(ui::Button, btnConfirm)

    explicit BroadcastDialog(QObject* owner = nullptr);

    void open(QQuickItem* owner, bool modal = false) override;
    void confirm();
};

} // namespace broadcast
