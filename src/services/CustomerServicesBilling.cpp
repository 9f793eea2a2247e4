// The paid side of the customer service: the subscription check, plans and providers, payments, payment
// methods, packages, and the account's history, transaction and group lists.

#include "services/AppsServices.h"
#include "services/Config.h"
#include "services/CustomerServices.h"
#include "services/ServiceRequest.h"

#include <QUrl>

namespace services {
namespace {

// Keeps a value from breaking the query string it is put into: an "&" or "=" inside it would
// otherwise start a new parameter. For example, "0,1" becomes "0%2C1". The encoded bytes are plain
// ASCII, so reading them as Latin-1 loses nothing.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

/// A payment's values as form fields: texts as they are, numbers in their JSON form, lists and objects encoded.
util::Params formOf(const json::Value& object)
{
    util::Params params;
    // Anything but an object has no keys to turn into fields and gives an empty set.
    if (object.is_object())
        for (const auto& [key, value] : object.items())
            params[QString::fromStdString(key)] = model::detail::readText(value);
    return params;
}

} // namespace

void CustomerServices::currentSubscribed(std::shared_ptr<model::SubscriptionModel> plan)
{
    // Compares pointers: a plan rebuilt from a new answer counts as a change even when its
    // contents are the same.
    if (plan == currentSubscribed_)
        return;
    currentSubscribed_ = std::move(plan);
    emit currentSubscribedChanged();
}

void CustomerServices::subscription(util::Params& params)
{
    send(Config::SUBSCRIPTION_SERVER + "customer/subscription", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << "Check Subscription Result:" << loggable(answer);
        // The outcome, the number and the parameters are stored before the plan, because
        // currentSubscribed signals at once and its listeners may read them.
        applyOutcome(answer);
        const json::Value* msisdn = json::member(answer, "msisdn");
        msisdn_ = msisdn ? model::detail::readText(*msisdn) : QString();
        const json::Value* extra = json::member(answer, "params");
        // Replaces the earlier parameters whole instead of merging, so a check without `params`
        // leaves none of the old ones for the next payment.
        additionalParams_ = extra ? *extra : json::Value();
        // Three cases: without a `product` key the plan held so far stays, an explicit null gives
        // an empty plan record, and any other value is read into a new plan.
        if (const json::Value* product = json::member(answer, "product"))
            currentSubscribed(product->is_null() ? model::make<model::SubscriptionModel>()
                                                 : model::make<model::SubscriptionModel>(product));
        emit HTTPSubscriptionCompleted();
    });
    emit HTTPSubscriptionProcessing();
}

void CustomerServices::applyPlanLists(const json::Value& answer)
{
    qCDebug(debugLog).noquote() << "SubscriptionList Result:" << loggable(answer);
    // Both lists are built in full before either field changes. They are new objects, so whoever
    // still shares the old list keeps it intact until it reads the field again.
    auto plans = std::make_shared<Plans>(Plans::build(json::member(answer, "products")));
    for (const auto& plan : *plans)
        qCDebug(debugLog).noquote() << "Subscription Object:" << QString::fromUtf8(json::dump(plan->toJson()));
    auto providers = std::make_shared<Providers>(Providers::build(json::member(answer, "payment_provider")));
    for (const auto& provider : *providers)
        qCDebug(debugLog).noquote() << "Payment Provider Object:" << provider->payment_name();
    subscriptionProductList_ = std::move(plans);
    // At this signal the provider list is still the previous one. Code that needs plans and
    // providers of the same answer has to wait for HTTPSubscribeListCompleted.
    emit subscriptionProductListChanged();
    paymentProviderList_ = std::move(providers);
    emit paymentProviderListChanged();
    emit HTTPSubscribeListCompleted();
}

void CustomerServices::getsSubscriptionList()
{
    util::Params params;
    sendPassingFault(Config::SUBSCRIPTION_SERVER + "customer/subscription_product", params,
                     [this](const json::Value& answer) { applyPlanLists(answer); });
}

void CustomerServices::getsProviderVODList()
{
    util::Params params;
    // Shares applyPlanLists with getsSubscriptionList, so this answer replaces the plans as well
    // as the providers, and whichever of the two answers comes last decides both lists.
    sendPassingFault(Config::SUBSCRIPTION_SERVER + "purchase/provider", params,
                     [this](const json::Value& answer) { applyPlanLists(answer); });
}

void CustomerServices::subscribe(util::Params& params)
{
    send(Config::SUBSCRIPTION_SERVER + "customer/subscribe", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << "Subscript result:" << loggable(answer);
        applyOutcome(answer);
        // The same signal ends subscribeTibraPay, but the failures differ: this request reports
        // HTTPError, that one `fault`.
        emit HTTPSubscribeCompleted();
    });
    emit HTTPSubscribeProcessing();
}

void CustomerServices::subscribeTibraPay(const QString& url, json::Value& params, std::chrono::milliseconds answerWait)
{
    // Makes sure that fields can be added by key below; the parameters are null when the last
    // subscription check had none.
    if (!params.is_object())
        params = json::Value::object();
    // The request works on this flat copy, since form fields are texts while the caller's values
    // may be numbers, lists or objects. What the sending adds to it is copied back afterwards.
    util::Params fields = formOf(params);
    sendPassingFault(
        url, fields,
        [this](const json::Value& answer) {
            applyOutcome(answer);
            qCDebug(debugLog).noquote() << "Subscript result:" << loggable(answer) + "; rcode:" << rcode_;
            emit HTTPSubscribeCompleted();
        },
        answerWait);
    // The caller's set holds what was sent, the common parameters included; nested values keep their form.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // The temporary UTF-8 key lives until the end of this statement, which is long enough for
        // the lookup.
        const json::Value* before = json::member(params, it.key().toUtf8().constData());
        // Writes back only what is new or has changed. An `amount` of 5000 was sent as "5000", its
        // text still matches, and it stays a number; a field added while sending is stored as
        // text.
        if (!before || model::detail::readText(*before) != it.value())
            params[it.key().toStdString()] = it.value().toStdString();
    }
    emit HTTPSubscribeProcessing();
}

void CustomerServices::unsubscribe(util::Params& params, const QString& url, std::chrono::milliseconds answerWait)
{
    sendPassingFault(
        url.isEmpty() ? Config::BASE_PATH + "customer/unsubscribe" : url, params,
        [this](const json::Value& answer) {
            qCDebug(debugLog).noquote() << "Unsubscribe result:" << loggable(answer);
            // Only `rcode` and `message` change here. The plan held stays as it is, so a listener
            // has to check `rcode` and update the plan itself.
            applyOutcome(answer);
            emit HTTPUnsubscribeCompleted();
        },
        answerWait);
    emit HTTPUnsubscribeProcessing();
}

void CustomerServices::getPaymentTypeList()
{
    // Asked once per process.
    if (!paymentTypeList_.empty())
        return;
    util::Params params;
    send(Config::BASE_PATH + "customer/payment_type_list", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << loggable(answer);
        // Replaces the contents, so two requests sent while the list was empty still leave one set
        // of entries.
        paymentTypeList_.assign(
            model::RecordList<model::PaymentType>::build(json::member(answer, "payment_type_list")));
        emit HTTPPaymentTypeListCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::savePaymentMethod(util::Params& params)
{
    send(Config::BASE_PACKAGE + "customer/save_payment_method", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << loggable(answer);
        // The answer is logged but not examined, so this says that an answer came, not that the
        // method was accepted.
        emit HTTPCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::getPackageTypeList(const model::Customer*, int, int)
{
    if (packageListAsked_)
        return; // the answer under way fills the list for every view
    // Set before sending, so that an outcome arriving during the call could not be overwritten and
    // leave the flag set for good.
    packageListAsked_ = true;
    // The package views page by the limit and the offset, but the service answers the first ten rows each time.
    const QString url = Config::BASE_PATH + "package/package_list?id=" + encoded(Config::PACKAGE_ACCOUNT_EMAIL) +
                        "&start_row=0&limit=10&package_type=" + encoded("0,1");
    util::Params params;
    send(
        url, params,
        [this](const json::Value& answer) {
            qCDebug(debugLog).noquote() << loggable(answer);
            // The package calls answer with the text "OK" where the account calls use numbers. A
            // missing `rcode` gives an empty text and so takes the refusal branch.
            if (textOf(answer, "rcode") == "OK")
                packageTypeList_.append(
                    model::RecordList<model::PackageType>::build(json::member(answer, "package_list")));
            else
                message(textOf(answer, "message"));
            emit HTTPCompleted();
        },
        [this] { packageListAsked_ = false; });
    // Reached only when a request was really sent; a call turned away by the flag emits nothing
    // and shares the HTTPCompleted of the one under way.
    emit HTTPProcessing();
}

void CustomerServices::buyPackage(util::Params& params, int index)
{
    send(Config::BASE_PATH + "package/submit_package", params, [this, index](const json::Value& answer) {
        qCDebug(debugLog).noquote() << loggable(answer);
        if (textOf(answer, "rcode") == "OK") {
            // The purchase is recorded whether or not the list still has a place for it. When it
            // has, the list and packageType_ share this one record.
            packageType_ = model::make<model::PackageType>(json::member(answer, "package_type"));
            // The list may have changed since the purchase began; a position outside it names no package.
            if (packageTypeList_.holds(index))
                packageTypeList_.replace(index, packageType_);
            else
                qCDebug(debugLog) << "no package at" << index << "to replace";
            message("Berhasil membeli package");
        } else {
            message(textOf(answer, "message"));
        }
        // Emitted for a refusal too, and also by savePaymentMethod and getPackageTypeList, so a
        // listener can't tell from the signal alone which request ended or how.
        emit HTTPCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::getProviderServiceList()
{
    // Asked once per process.
    if (!providerServiceList_.empty())
        return;
    // Without app data the request still goes out, with an empty `apps_id`.
    const auto& apps = AppsServices::getInstance().apps();
    const QString url =
        Config::SUBSCRIPTION_SERVER + "/provider/provider_list?apps_id=" + encoded(apps ? apps->apps_id() : "");
    util::Params params;
    send(url, params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << loggable(answer);
        // Collected apart and assigned in one step. A missing or malformed `provider_list` leaves
        // the list empty, so the next call asks again.
        QList<std::shared_ptr<model::ProviderService>> services;
        if (const json::Value* list = json::member(answer, "provider_list"); list && list->is_array())
            for (const json::Value& entry : *list) {
                auto service = std::make_shared<model::ProviderService>();
                service->autoFillValuesByObject(entry);
                services.push_back(std::move(service));
            }
        providerServiceList_.assign(std::move(services));
    });
}

void CustomerServices::refill(Entries& list, const json::Value& answer, const char* key)
{
    qCDebug(debugLog).noquote() << loggable(answer);
    // Starts empty, so an answer without an array under the key clears the list instead of keeping
    // the old entries. Callers emit their completion signal after this, when the new entries are
    // in place.
    QList<QVariant> entries;
    if (const json::Value* array = json::member(answer, key); array && array->is_array())
        for (const json::Value& entry : *array)
            entries.push_back(json::toVariant(entry));
    list.assign(std::move(entries));
}

void CustomerServices::getCustomerHistoryList(util::Params& params)
{
    send(Config::BASE_PATH + "customer/customer_history", params, [this](const json::Value& answer) {
        refill(customerHistoryList_, answer, "history_list");
        emit HTTPCustomerHistoryCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::getTransactionHistoryList(util::Params& params)
{
    send(Config::BASE_PATH + "customer/transaction_history", params, [this](const json::Value& answer) {
        refill(transactionHistoryList_, answer, "transaction_list");
        emit HTTPTransactionHistoryCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::getSummaryTransactionList(util::Params& params)
{
    send(Config::BASE_PATH + "customer/summary_transaction", params, [this](const json::Value& answer) {
        // Reads the same key as the transaction history, but into a list of its own.
        refill(summaryTransactionList_, answer, "transaction_list");
        emit HTTPSummaryTransactionCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::getMyGroupList(util::Params& params)
{
    send(Config::BASE_PATH + "customer/mygroup_list", params, [this](const json::Value& answer) {
        refill(myGroupList_, answer, "group_list");
        emit HTTPMyGroupListCompleted();
    });
    emit HTTPProcessing();
}

void CustomerServices::addMyGroup(util::Params& params)
{
    // The answer is dropped and myGroupList_ stays unchanged; a caller that wants to show the new
    // group has to call getMyGroupList again.
    send(Config::BASE_PATH + "customer/add_mygroups", params, [](const json::Value&) {});
}

void CustomerServices::removeMyGroup(util::Params& params)
{
    // As with addMyGroup, the removed group stays in the list held until that list is requested
    // again.
    send(Config::BASE_PATH + "customer/remove_mygroups", params, [](const json::Value&) {});
}

} // namespace services
