#pragma once

#include "component/billing/PackageList.h"
#include "platform/ui/Popup.h"

namespace component {

/// The channel packages over the main view, until its close button is pressed.
class PackageDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(component::PackageList* content READ content CONSTANT)
public:
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit PackageDialog(QObject* owner = nullptr) : Popup(owner)
    {
        defineStates({{"package"}});
        connect(btnClose(), &ui::Button::clicked, this, [this] { close(); });
    }

    ~PackageDialog() override { delete layout(); } // before the content that it shows

    PackageList* content() { return &content_; }

protected:
    void completed() override { content_.load(); }

private:
    PackageList content_{this};
};

} // namespace component
