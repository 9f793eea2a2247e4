#pragma once

#include "model/Content.h"
#include "platform/ui/Popup.h"

namespace component {

/// The purchase of one video with the account's password, posted to the service API. It closes with commit
/// only after the server accepted the purchase, so that its opener can resume or stop playback.
///
/// States: "default" (the password and the buy action), "successState" (the server's message and close).
class BuyDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* content READ contentObject NOTIFY contentChanged)
    /// A purchase has been sent and neither its answer nor its failure has come.
    Q_PROPERTY(bool buying READ buying NOTIFY buyingChanged)
public:
    /// The server's message.
    ZELVO_CONTROL(ui::Label, alert)
    ZELVO_CONTROL(ui::Label, lblTitle)
    ZELVO_CONTROL(ui::Label, lblPrice)
    ZELVO_CONTROL(ui::Label, lblPassword)
    ZELVO_CONTROL(ui::Control, passwordGroup)
    ZELVO_CONTROL(ui::TextField, password)
    ZELVO_CONTROL(ui::Button, btnBuy)
    ZELVO_CONTROL(ui::Button, btnClose)

    explicit BuyDialog(QObject* owner = nullptr);

    const std::shared_ptr<model::Content>& content() const { return content_; }
    void content(std::shared_ptr<model::Content> value);
    bool buying() const { return buying_; }

    /// The buy action: one purchase at a time, for a logged-in customer.
    void buy();

signals:
    void contentChanged();
    void buyingChanged();

private:
    QObject* contentObject() const { return content_.get(); }
    void setBuying(bool on);
    void answered(int rcode, const QString& message);

    std::shared_ptr<model::Content> content_;
    bool buying_ = false;
};

} // namespace component
