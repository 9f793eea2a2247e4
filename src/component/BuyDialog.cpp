/*
 * Fills the dialog from one content, posts its purchase with the typed password and shows the
 * server's answer as a message, moving to the success state if the purchase went through.
 * `buying_` spans the time from the post to its answer or failure and keeps the buy button
 * disabled meanwhile. The close button passes on whether the success state was reached.
 */
#include "component/BuyDialog.h"

#include "core/UserActivity.h"
#include "services/Config.h"
#include "util/HttpUtil.h"

namespace component {

BuyDialog::BuyDialog(QObject* owner) : ui::Popup(owner)
{
    password()->masked(true);
    alert()->show(false);
    // The message is visible exactly while it has text, so setting the text is enough to show or
    // hide it.
    connect(alert(), &ui::Label::textChanged, this, [this] { alert()->show(!alert()->text().isEmpty()); });
    password()->prompt(qtTrId("password"));
    lblPassword()->text(qtTrId("buyconfirmpassword"));
    btnBuy()->label(qtTrId("buy"));
    btnClose()->label(qtTrId("kit_close"));
    connect(btnBuy(), &ui::Button::clicked, this, &BuyDialog::buy);
    connect(btnClose(), &ui::Button::clicked, this, [this] { close(currentState() == "successState"); });
    defineStates({
        {"default"},
        {"successState",
         {{btnBuy(), "visible", false},
          {btnBuy(), "includeInLayout", false},
          {lblTitle(), "visible", false},
          {lblTitle(), "includeInLayout", false},
          {lblPrice(), "visible", false},
          {lblPrice(), "includeInLayout", false},
          {lblPassword(), "visible", false},
          {lblPassword(), "includeInLayout", false},
          {passwordGroup(), "visible", false},
          {passwordGroup(), "includeInLayout", false}}},
    });
}

void BuyDialog::content(std::shared_ptr<model::Content> value)
{
    content_ = std::move(value);
    lblTitle()->text(content_ ? content_->title() : QString());
    // A price of 3.5 shows as the translated label and "3.50"; no content or a price of zero gives
    // an empty text, which hides the label.
    lblPrice()->text(content_ && content_->price() > 0
                         ? QString("%1 %2").arg(qtTrId("buyprice")).arg(content_->price(), 0, 'f', 2)
                         : QString());
    lblPrice()->show(!lblPrice()->text().isEmpty());
    emit contentChanged();
}

void BuyDialog::buy()
{
    // The success state also refuses, so the same dialog does not post a second purchase after one
    // was accepted.
    if (buying_ || currentState() == "successState" || !content_)
        return;
    const auto customer = core::UserActivity::getInstance().getCustomer();
    if (!customer || customer->customer_id().isEmpty())
        return;
    util::Params fields{{"channel_id", content_->channel_id()},
                        {"content_id", content_->content_id()},
                        {"customer_id", customer->customer_id()},
                        {"password", password()->text()}};
    // Set before the request is sent, so a further click returns at the first check.
    setBuying(true);
    http::Reply* reply = util::HttpUtil::sendHttpRequest(services::Config::BASE_PATH + "vod/vod_buy", fields);
    connect(reply, &http::Reply::finished, this, [this](const QByteArray& body) {
        const auto answer = util::HttpUtil::responseJSON(body);
        if (!answer) {
            setBuying(false); // a malformed answer changes nothing else
            return;
        }
        const json::Value* rcode = json::member(*answer, "rcode");
        const json::Value* message = json::member(*answer, "message");
        // An answer without `rcode` counts as -1, which `answered` matches to neither case: the
        // button is enabled again and the message stays as it was.
        answered(rcode ? model::detail::readInteger(*rcode) : -1,
                 message ? model::detail::readText(*message) : QString());
    });
    connect(reply, &http::Reply::failed, this, [this] { setBuying(false); });
}

void BuyDialog::answered(int rcode, const QString& message)
{
    setBuying(false);
    // With 0 the dialog stays in its state, so the customer can read the message and try again; 1
    // is the only code that leads to success.
    if (rcode == 0) {
        alert()->text(message);
    } else if (rcode == 1) {
        alert()->text(message);
        setCurrentState("successState");
    }
}

void BuyDialog::setBuying(bool on)
{
    // The exchange returns the earlier value, so the button and the signal are touched only on a
    // real change.
    if (std::exchange(buying_, on) == on)
        return;
    btnBuy()->enabled(!on);
    emit buyingChanged();
}

} // namespace component
