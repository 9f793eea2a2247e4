#pragma once

#include "core/UserActivity.h"
#include "platform/ui/Popup.h"

// Dialogs as the account area will provide them, for the tests of the gate.
namespace shelltest {

/// Logs a made-up viewer in at a tap, as the real dialog does after the server's answer.
class LoginDialogFull : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnLogin)

    explicit LoginDialogFull(QObject* owner = nullptr) : Popup(owner)
    {
        btnLogin()->label("Log in");
        connect(btnLogin(), &ui::Button::clicked, this, [this] {
            const json::Value source = {{"customer_id", "c7"}, {"email", "viewer@example.com"}};
            core::UserActivity::getInstance().saveCustomer(model::make<model::Customer>(&source).get());
            emit LoginSuccessCompleted();
        });
    }

signals:
    void LoginSuccessCompleted();
};

/// Reports a language chosen at a tap.
class LanguageDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Button, btnChoose)

    explicit LanguageDialog(QObject* owner = nullptr) : Popup(owner)
    {
        btnChoose()->label("中文");
        connect(btnChoose(), &ui::Button::clicked, this, &LanguageDialog::ChangeLanguageCompleted);
    }

signals:
    void ChangeLanguageCompleted();
};

/// A plan chooser: its logout and a purchase at a tap, the opener's fields kept.
class SubscriptionPaymentDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariant subscriptionProductList MEMBER subscriptionProductList)
public:
    ZELVO_CONTROL(ui::Button, btnLogout)
    ZELVO_CONTROL(ui::Button, btnPay)

    explicit SubscriptionPaymentDialog(QObject* owner = nullptr) : Popup(owner)
    {
        btnLogout()->label("Log out");
        btnPay()->label("Pay");
        connect(btnLogout(), &ui::Button::clicked, this, &SubscriptionPaymentDialog::OnDialogLogoutButtonClicked);
        connect(btnPay(), &ui::Button::clicked, this, &SubscriptionPaymentDialog::OnDialogSubscriptionSucceed);
    }

    QString message;
    QVariant subscriptionProductList;

signals:
    void OnDialogLogoutButtonClicked();
    void OnDialogSubscriptionSucceed();
};

class SubscriptionDialog : public SubscriptionPaymentDialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant paymentTypeList MEMBER paymentTypeList)
public:
    using SubscriptionPaymentDialog::SubscriptionPaymentDialog;

    QVariant paymentTypeList;
};

} // namespace shelltest
