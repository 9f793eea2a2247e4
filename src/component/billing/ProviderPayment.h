#pragma once

#include "component/billing/PaymentAttempt.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "model/PaymentFieldsModel.h"
#include "platform/ui/Screen.h"

#include <QPointer>

#include <optional>

namespace component {

/// One input of a provider's form: its description and the field that takes its text.
class PaymentFieldRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are built from a provider's form description.")
    Q_PROPERTY(ui::TextField* input READ input CONSTANT)
    /// The caption of a page row; shown as plain text.
    Q_PROPERTY(QString label READ label CONSTANT)
public:
    PaymentFieldRow(std::shared_ptr<model::PaymentFieldsModel> description, int index);

    ui::TextField* input() const { return input_; }
    QString label() const { return description_->label(); }
    const model::PaymentFieldsModel& description() const { return *description_; }

private:
    std::shared_ptr<model::PaymentFieldsModel> description_;
    ui::TextField* input_;
};

/// What the three payment screens share: the list of providers, the form that a provider's description builds,
/// the required test, the parameter set and the post, and the ends of the attempt.
///
/// Each attempt posts its own copy of the subscription answer's parameters, so that what one provider's form took
/// is never sent to another provider.
class ProviderPayment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A payment screen makes its own.")
    /// The rows of the built form, in description order.
    Q_PROPERTY(QAbstractItemModel* paymentFieldValuesArray READ rowsModel CONSTANT)
    /// The page's rows: a caption above a line that takes the platform's text entry.
    Q_PROPERTY(bool captionedRows READ captionedRows CONSTANT)
public:
    using Providers = services::CustomerServices::Providers;

    ZELVO_CONTROL(ui::ListControl, paymentList)
    /// Shown in the form step.
    ZELVO_CONTROL(ui::Control, paymentFieldsContainer)

    struct Kind {
        /// Page rows: no prompt, bounds, hidden e-mail row, keyboard or required test.
        bool captionedRows;
        base::Milliseconds timeout;
        QString formMessage;
        /// Where a refusal, a transport failure and a time-out lead.
        QString failState;
    };
    /// What a payment buys and where it is posted.
    struct Order {
        QString url;
        QString productId;
        std::optional<QString> amount;
    };
    /// What the screen does around the shared steps.
    struct Host {
        std::function<void(const QString&)> say;
        std::function<Order(const model::PaymentProviderModel&)> order;
        std::function<void()> accepted;
        /// Before the screen's own reaction to any end.
        std::function<void()> ended = [] {};
        /// Just before the post.
        std::function<void()> posting = [] {};
    };

    ProviderPayment(ui::Screen& screen, Kind kind, Host host);

    const std::shared_ptr<Providers>& paymentTypeList() const { return providers_; }
    void paymentTypeList(std::shared_ptr<Providers> providers);
    const std::shared_ptr<model::PaymentProviderModel>& selectedPaymentProvider() const { return selected_; }

    /// What the row of the provider at `index` shows: `name` and `company`.
    Q_INVOKABLE QVariantMap providerRow(int index) const;

    /// Next of the provider step: builds the chosen provider's form, or posts at once when it has none.
    void onPaymentProviderClicked();
    /// Subscribe of the form step.
    void onPaymentCredentialClicked();

    const base::ObservableList<std::shared_ptr<PaymentFieldRow>>& rows() const { return rows_; }
    bool captionedRows() const { return kind_.captionedRows; }
    bool pending() const { return attempt_.pending(); }
    /// The form keyboard that a tap on a field opened, while it is open.
    VirtualKeyboardGbl* keyboard() const { return keyboard_; }

private:
    void addField(const std::shared_ptr<model::PaymentFieldsModel>& description);
    void virtualKeyboardDialog(ui::TextField& field);
    void attemptEnded(PaymentAttempt::End end, int status);
    QAbstractItemModel* rowsModel() { return &rows_; }

    ui::Screen& screen_;
    Kind kind_;
    Host host_;
    std::shared_ptr<Providers> providers_;
    std::shared_ptr<model::PaymentProviderModel> selected_;
    base::ObservableList<std::shared_ptr<PaymentFieldRow>> rows_;
    PaymentAttempt attempt_;
    QPointer<VirtualKeyboardGbl> keyboard_;
};

} // namespace component
