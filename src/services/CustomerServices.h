#pragma once

#include "model/Customer.h"
#include "model/PackageType.h"
#include "model/PaymentProviderModel.h"
#include "model/PaymentType.h"
#include "model/ProviderService.h"
#include "model/SubscriptionModel.h"
#include "platform/base/Instance.h"
#include "platform/base/Property.h"
#include "util/HttpUtil.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace services {

/// The customer's account and the paid side of the service: log-in, sign-up and profile, the subscription check,
/// plans, providers and payments, packages, and the account's history, transaction and group lists.
///
/// Every operation sends at once and reports through the signals below, which carry nothing: listeners read the
/// fields. The common parameters are written into the caller's own parameter set. Those operations that pass on
/// the transport's failure do so through `fault`; the others through `HTTPError`.
class CustomerServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* customer READ customerObject NOTIFY customerChanged)
    Q_PROPERTY(base::ListModel* subscriptionProductList READ subscriptionProductListModel NOTIFY
                   subscriptionProductListChanged)
    Q_PROPERTY(base::ListModel* paymentProviderList READ paymentProviderListModel NOTIFY paymentProviderListChanged)
    Q_PROPERTY(base::ListModel* paymentTypeList READ paymentTypeListModel CONSTANT)
    Q_PROPERTY(base::ListModel* packageTypeList READ packageTypeListModel CONSTANT)
    Q_PROPERTY(base::ListModel* providerServiceList READ providerServiceListModel CONSTANT)
    Q_PROPERTY(base::ListModel* customerHistoryList READ customerHistoryListModel CONSTANT)
    Q_PROPERTY(base::ListModel* transactionHistoryList READ transactionHistoryListModel CONSTANT)
    Q_PROPERTY(base::ListModel* summaryTransactionList READ summaryTransactionListModel CONSTANT)
    Q_PROPERTY(base::ListModel* myGroupList READ myGroupListModel CONSTANT)
    Q_PROPERTY(base::ListModel* dataUsageList READ dataUsageListModel CONSTANT)
    /// The `message` of the last answer that carries one; null until then.
    ZELVO_PROPERTY(QString, message)

public:
    using Plans = model::RecordList<model::SubscriptionModel>;
    using Providers = model::RecordList<model::PaymentProviderModel>;
    /// Entries of an answer as they came, each an object of the answer's own keys.
    using Entries = base::ObservableList<QVariant>;

    static CustomerServices& getInstance();

    // Account operations, on the service API.

    /// `email` and `password`. An answer with `rcode` 0 or without a `customer_id` is a refusal.
    void login(util::Params& params);
    void getProfile(util::Params& params);
    /// `customer_id`, `password` (the current one) and `new_password`.
    void changePassword(util::Params& params);
    /// `email`, `name`, `password`, and `mobile_no` from the login page.
    void signup(util::Params& params);
    /// `email`.
    void forgetPassword(util::Params& params);
    /// `customer_id`, `name`, and `mobile_no` from the login page. Reads the answer's `message`, and sets `rcode`
    /// to 0 when the answer refuses (its `rcode` is present and 0), else to 1.
    void updateProfile(util::Params& params);
    void resendEmailVerification(const QString& email);
    /// Forgets the customer and everything of theirs that the service holds, so that the next customer neither
    /// sees nor is billed by it. Sends nothing and emits no event; the caller clears the stored customer.
    void logout();

    // Subscription and payments, on the subscription API unless said otherwise.

    void subscription(util::Params& params);
    /// The plans and the providers that take plan payments.
    void getsSubscriptionList();
    /// The providers that sell single videos.
    void getsProviderVODList();
    /// The operator-billing subscription: `msisdn` and `product_id`.
    void subscribe(util::Params& params);
    /// Posts a payment to a provider's own address. `params` is `additionalParams()` itself when there is one,
    /// with the form fields, `product_id`, `payment_id`, `customer_id` and, for a video, `amount` added; the
    /// common parameters are written into it too.
    /// `answerWait` is how long the caller waits for the answer: the request stays open past it, whatever the
    /// usual time limit, so that the caller's own time-out ends the wait. Zero keeps the usual limit.
    void subscribeTibraPay(const QString& url, json::Value& params, std::chrono::milliseconds answerWait = {});
    /// On the service API, or at `url` when it is not empty; `answerWait` as for a payment.
    void unsubscribe(util::Params& params, const QString& url = {}, std::chrono::milliseconds answerWait = {});

    // Payment methods and packages, on the service API.

    /// Asks only while the list is empty; otherwise does nothing at all.
    void getPaymentTypeList();
    /// On the package API.
    void savePaymentMethod(util::Params& params);
    /// Appends the rows of every successful answer; sends nothing while its own request is on its way.
    void getPackageTypeList(const model::Customer* customer = nullptr, int limit = 1, int offset = 0);
    /// Buys a package; its answer replaces the entry at `index` of the package list, when there is one.
    void buyPackage(util::Params& params, int index);
    /// Asks only while the list is empty; emits nothing but `HTTPError`.
    void getProviderServiceList();

    // The account's lists, each with `customer_id`, on the service API.

    void getCustomerHistoryList(util::Params& params);
    void getTransactionHistoryList(util::Params& params);
    void getSummaryTransactionList(util::Params& params);
    void getMyGroupList(util::Params& params);
    /// `customer_category_id`. Sends and forgets: only a failure is reported.
    void addMyGroup(util::Params& params);
    void removeMyGroup(util::Params& params);

    // The fields. Screens also write `customer`, `message`, `rcode` and `currentSubscribed`.

    const std::shared_ptr<model::Customer>& customer() const { return customer_; }
    /// Clearing the customer is a log-out: it forgets what `logout` forgets.
    void customer(std::shared_ptr<model::Customer> customer);

    int rcode() const { return rcode_; }
    void rcode(int rcode) { rcode_ = rcode; }

    /// The subscriber's operator number from the subscription check.
    const QString& msisdn() const { return msisdn_; }
    /// The `params` of the last subscription check, whole (null when it had none): the base of every payment.
    json::Value& additionalParams() { return additionalParams_; }
    /// The plan the customer holds.
    const std::shared_ptr<model::SubscriptionModel>& currentSubscribed() const { return currentSubscribed_; }
    void currentSubscribed(std::shared_ptr<model::SubscriptionModel> plan);
    /// The package of the last purchase.
    const std::shared_ptr<model::PackageType>& packageType() const { return packageType_; }

    /// Null until the first plan-list answer; every such answer makes new lists.
    const std::shared_ptr<Plans>& subscriptionProductList() const { return subscriptionProductList_; }
    const std::shared_ptr<Providers>& paymentProviderList() const { return paymentProviderList_; }

    model::RecordList<model::PaymentType>& paymentTypeList() { return paymentTypeList_; }
    model::RecordList<model::PackageType>& packageTypeList() { return packageTypeList_; }
    model::RecordList<model::ProviderService>& providerServiceList() { return providerServiceList_; }
    Entries& customerHistoryList() { return customerHistoryList_; }
    Entries& transactionHistoryList() { return transactionHistoryList_; }
    Entries& summaryTransactionList() { return summaryTransactionList_; }
    Entries& myGroupList() { return myGroupList_; }
    Entries& dataUsageList() { return dataUsageList_; }

signals:
    void HTTPLoginProcessing();
    void HTTPLoginCompleted();
    void HTTPProfileProcessing();
    void HTTPProfileCompleted();
    void HTTPChangePasswordProcessing();
    void HTTPChangePasswordCompleted();
    void HTTPSignupProcessing();
    void HTTPSignupCompleted();
    void HTTPForgetPasswordProcessing();
    void HTTPForgetPasswordCompleted();
    void HTTPUpdateProcessing();
    void HTTPUpdateCompleted();
    void HTTPResendEmailVerificationCompleted();

    void HTTPSubscriptionProcessing();
    void HTTPSubscriptionCompleted();
    void HTTPSubscribeListCompleted();
    void HTTPSubscribeProcessing();
    void HTTPSubscribeCompleted();
    void HTTPUnsubscribeProcessing();
    void HTTPUnsubscribeCompleted();
    void HTTPPaymentTypeListCompleted();
    void HTTPCustomerHistoryCompleted();
    void HTTPTransactionHistoryCompleted();
    void HTTPSummaryTransactionCompleted();
    void HTTPMyGroupListCompleted();

    /// Shared by the payment types, the payment method, the packages and the account's lists.
    void HTTPProcessing();
    /// Shared by the payment method and the packages.
    void HTTPCompleted();
    void HTTPError();
    /// The transport's own failure, passed on with its text and HTTP status code (0 when no answer came).
    void fault(const QString& error, int status);
    /// An answer that could not be decoded was dropped: no completion event follows it.
    void HTTPMalformed();

    void customerChanged();
    void subscriptionProductListChanged();
    void paymentProviderListChanged();
    /// The plan the customer holds was set, bought, cancelled or forgotten.
    void currentSubscribedChanged();

private:
    friend CustomerServices& base::instance<CustomerServices>();
    CustomerServices() = default;

    using Apply = std::function<void(const json::Value&)>;
    /// Sends by the common shape; a failure emits `HTTPError`. `ended` runs first at whichever outcome comes, a
    /// dropped answer included.
    void send(const QString& url, util::Params& params, Apply apply, std::function<void()> ended = {});
    /// Sends by the common shape; a failure is passed on as `fault`. See `subscribeTibraPay` for `answerWait`.
    void sendPassingFault(const QString& url, util::Params& params, Apply apply,
                          std::chrono::milliseconds answerWait = {});

    /// Sets the customer of an answer; a refusal forgets nothing else.
    void assignCustomer(std::shared_ptr<model::Customer> customer);
    /// The lists, the plan and the subscription parameters of the customer who leaves.
    void forgetCustomersData();
    /// The answer's value under `key` as text; null when absent.
    static QString textOf(const json::Value& answer, const char* key);
    /// The account of a login or profile answer, or null for a refusal.
    void applyAccount(const json::Value& answer);
    void applyOutcome(const json::Value& answer);
    void applyPlanLists(const json::Value& answer);
    void refill(Entries& list, const json::Value& answer, const char* key);

    QObject* customerObject() const { return customer_.get(); }
    base::ListModel* subscriptionProductListModel() const { return subscriptionProductList_.get(); }
    base::ListModel* paymentProviderListModel() const { return paymentProviderList_.get(); }
    base::ListModel* paymentTypeListModel() { return &paymentTypeList_; }
    base::ListModel* packageTypeListModel() { return &packageTypeList_; }
    base::ListModel* providerServiceListModel() { return &providerServiceList_; }
    base::ListModel* customerHistoryListModel() { return &customerHistoryList_; }
    base::ListModel* transactionHistoryListModel() { return &transactionHistoryList_; }
    base::ListModel* summaryTransactionListModel() { return &summaryTransactionList_; }
    base::ListModel* myGroupListModel() { return &myGroupList_; }
    base::ListModel* dataUsageListModel() { return &dataUsageList_; }

    std::shared_ptr<Plans> subscriptionProductList_;
    std::shared_ptr<Providers> paymentProviderList_;
    std::shared_ptr<model::Customer> customer_;
    int rcode_ = 0;
    QString msisdn_;
    json::Value additionalParams_;
    std::shared_ptr<model::SubscriptionModel> currentSubscribed_;
    std::shared_ptr<model::PackageType> packageType_;
    model::RecordList<model::PaymentType> paymentTypeList_;
    model::RecordList<model::PackageType> packageTypeList_;
    /// A package request is on its way: its answer appends, so a second one would list every package twice.
    bool packageListAsked_ = false;
    model::RecordList<model::ProviderService> providerServiceList_;
    Entries customerHistoryList_;
    Entries transactionHistoryList_;
    Entries summaryTransactionList_;
    Entries myGroupList_;
    Entries dataUsageList_;
};

} // namespace services
