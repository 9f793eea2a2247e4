#pragma once

#include "component/billing/PaymentDialog.h"
#include "model/Product.h"

namespace component {

/// The purchase of one paid video through a provider: its opener moves it to the provider list right after
/// opening; the form and the post are those of the plan chooser, with the video's id and price.
class SubscriptionVODDialog : public component::PaymentDialog {
    Q_OBJECT
    QML_ELEMENT
    /// The video's title and price, for the heading.
    ZELVO_PROPERTY(QString, contentLabel)
public:
    explicit SubscriptionVODDialog(QObject* owner = nullptr);

    /// The video being bought.
    const std::shared_ptr<model::Product>& content() const { return content_; }
    void content(std::shared_ptr<model::Product> content);

    void exit() override;

protected:
    ProviderPayment::Order order(const model::PaymentProviderModel& provider) const override;
    void accepted() override;

private:
    std::shared_ptr<model::Product> content_;
};

} // namespace component
