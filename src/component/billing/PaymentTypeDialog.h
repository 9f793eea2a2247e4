#pragma once

#include "component/billing/PaymentTypeList.h"
#include "platform/ui/Popup.h"

namespace component {

/// The payment methods over the main view, until its close button is pressed. Save shows in every state and
/// answers only in the card form.
class PaymentTypeDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(component::PaymentTypeList* content READ content CONSTANT)
public:
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit PaymentTypeDialog(QObject* owner = nullptr) : Popup(owner)
    {
        content_.btnSave()->enabled(false);
        auto states = content_.states();
        states[1].changes.push_back({content_.btnSave(), "enabled", true});
        defineStates(states);
        connect(btnClose(), &ui::Button::clicked, this, [this] { close(); });
    }

    ~PaymentTypeDialog() override { delete layout(); } // before the content that it shows

    PaymentTypeList* content() { return &content_; }

protected:
    void completed() override { content_.load(); }

private:
    PaymentTypeList content_{this, [this](const QString& state) { setCurrentState(state); },
                             [] { return QString(""); }};
};

} // namespace component
