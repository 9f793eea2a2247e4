#pragma once

#include "component/billing/PaymentTypeList.h"

namespace component {

/// The page "payment": the payment methods and the card form of a card type.
class PaymentTypeForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(component::PaymentTypeList* content READ content CONSTANT)
public:
    // The page offers Save in the card form alone, after its last row.
    PaymentTypeForm() { defineStates(content_.states()); }

    ~PaymentTypeForm() override { delete layout(); } // before the content that it shows

    PaymentTypeList* content() { return &content_; }

protected:
    void completed() override { content_.load(); }

private:
    PaymentTypeList content_{this, [this](const QString& state) { setCurrentState(state); },
                             [] { return qtTrId("paymenttype"); }};
};

} // namespace component
