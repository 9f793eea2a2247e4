/*
 * Sends the account requests (log-in, profile, sign-up, passwords, verification mail) and forgets
 * the customer's data at log-out. An operation hands its parameters to send or sendPassingFault;
 * the callback for the answer stores the result in customer_, rcode_ or message and only then
 * emits the completion signal, so listeners find the fields filled. Completion means that an
 * answer came, not that it was favourable: a refusal shows only in those fields.
 */
#include "services/CustomerServices.h"

#include "services/Config.h"
#include "services/ServiceAnswer.h"
#include "services/ServiceRequest.h"

namespace services {
namespace {

/// Equality as the service's answers mean it: the number, its text, and for 0 the empty text too.
bool looselyEquals(const json::Value* value, int number)
{
    // A missing `rcode` matches no number, not even 0, so its absence alone is no refusal in
    // applyAccount.
    if (!value || value->is_null() || value->is_structured())
        return false;
    if (value->is_string() && json::toText(*value).trimmed().isEmpty())
        return number == 0;
    // Text that is no number falls back to NaN, which equals nothing: "OK" matches neither 0 nor
    // 1, while "1" matches 1.
    return json::toNumber(*value, std::nan("")) == number;
}

} // namespace

QString CustomerServices::textOf(const json::Value& answer, const char* key)
{
    const json::Value* value = json::member(answer, key);
    return value ? model::detail::readText(*value) : QString();
}

CustomerServices& CustomerServices::getInstance()
{
    return base::instance<CustomerServices>();
}

void CustomerServices::send(const QString& url, util::Params& params, Apply apply, std::function<void()> ended)
{
    // Calling an empty std::function throws, so the handlers below get a no-op to call.
    if (!ended)
        ended = [] {};
    sendServiceRequest(
        this, url, params,
        [apply = std::move(apply), ended](const json::Value& answer) {
            // Runs before the answer is applied, so that a listener of the completion signal can
            // start the same request again; getPackageTypeList would otherwise still find its flag
            // set and return.
            ended();
            apply(answer);
        },
        [this, ended](const QString&, int status) {
            ended();
            emit HTTPError();
            qCDebug(debugLog).noquote() << "Http Request had an error: " + QString::number(status);
        },
        [this, ended] {
            ended();
            emit HTTPMalformed();
        });
}

void CustomerServices::sendPassingFault(const QString& url, util::Params& params, Apply apply,
                                        std::chrono::milliseconds answerWait)
{
    // A request that ended at the usual limit would end its caller's longer wait with a failure instead.
    std::optional<std::chrono::milliseconds> timeLimit;
    // The wait is added to the usual limit: with a wait of 60 s and a limit of 30 s the request
    // stays open for 90 s. Zero or less leaves the limit unset.
    if (answerWait > std::chrono::milliseconds::zero())
        timeLimit = answerWait + http::Client::timeLimit();
    sendServiceRequest(
        this, url, params, std::move(apply),
        [this](const QString& error, int status) {
            emit fault(error, status);
            qCDebug(debugLog).noquote() << "Fault Event:" + error;
        },
        [this] { emit HTTPMalformed(); }, timeLimit);
}

void CustomerServices::assignCustomer(std::shared_ptr<model::Customer> customer)
{
    // Compares pointers, not contents: a new record of the same account still signals, while
    // clearing an already empty customer stays silent.
    if (customer_ != customer) {
        customer_ = std::move(customer);
        emit customerChanged();
    }
}

void CustomerServices::customer(std::shared_ptr<model::Customer> customer)
{
    // Screens clear the customer to log out.
    if (!customer)
        forgetCustomersData();
    // Comes after the forgetting, so that listeners of customerChanged already find the lists
    // empty and the plan gone.
    assignCustomer(std::move(customer));
}

void CustomerServices::forgetCustomersData()
{
    for (Entries* list : {&customerHistoryList_, &transactionHistoryList_, &summaryTransactionList_, &myGroupList_})
        if (!list->empty())
            list->clear();
    // Goes through the setter so that currentSubscribedChanged fires when a plan was held.
    currentSubscribed(nullptr);
    msisdn_ = QString();
    additionalParams_ = json::Value();
}

void CustomerServices::applyAccount(const json::Value& answer)
{
    // An account without an id would log nobody in: the requests that follow would name no customer.
    const bool refused = looselyEquals(json::member(answer, "rcode"), 0) || textOf(answer, "customer_id").isEmpty();
    if (refused) {
        assignCustomer(nullptr);
        message(textOf(answer, "message"));
    } else {
        assignCustomer(model::make<model::Customer>(&answer));
    }
}

void CustomerServices::applyOutcome(const json::Value& answer)
{
    const json::Value* code = json::member(answer, "rcode");
    // An answer without `rcode` stores 0, just as an explicit 0 does.
    rcode_ = code ? model::detail::readInteger(*code) : 0;
    message(textOf(answer, "message"));
}

void CustomerServices::login(util::Params& params)
{
    send(Config::BASE_PATH + "customer/login", params, [this](const json::Value& answer) {
        applyAccount(answer);
        emit HTTPLoginCompleted();
    });
    emit HTTPLoginProcessing();
}

void CustomerServices::getProfile(util::Params& params)
{
    send(Config::BASE_PATH + "customer/profile", params, [this](const json::Value& answer) {
        applyAccount(answer);
        emit HTTPProfileCompleted();
    });
    emit HTTPProfileProcessing();
}

void CustomerServices::changePassword(util::Params& params)
{
    send(Config::BASE_PATH + "customer/change_password", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << "Update Password Result:" << loggable(answer);
        applyOutcome(answer);
        emit HTTPChangePasswordCompleted();
    });
    emit HTTPChangePasswordProcessing();
}

void CustomerServices::signup(util::Params& params)
{
    send(Config::BASE_PATH + "customer/signup", params, [this](const json::Value& answer) {
        // Stricter than log-in: only an `rcode` of 1, as number or text, creates the customer, so
        // an answer without the code counts as a refusal here.
        assignCustomer(looselyEquals(json::member(answer, "rcode"), 1) ? model::make<model::Customer>(&answer)
                                                                       : nullptr);
        message(textOf(answer, "message"));
        emit HTTPSignupCompleted();
    });
    emit HTTPSignupProcessing();
    message("Please wait...");
}

void CustomerServices::forgetPassword(util::Params& params)
{
    send(Config::BASE_PATH + "customer/forget_password", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << loggable(answer);
        applyOutcome(answer);
        emit HTTPForgetPasswordCompleted();
    });
    emit HTTPForgetPasswordProcessing();
}

void CustomerServices::updateProfile(util::Params& params)
{
    send(Config::BASE_PATH + "customer/update_profile", params, [this](const json::Value& answer) {
        qCDebug(debugLog).noquote() << loggable(answer);
        // applyOutcome would store 0 for an answer without `rcode`; here such an answer counts as
        // success and stores 1.
        rcode_ = isRefusal(answer) ? 0 : 1;
        message(textOf(answer, "message"));
        emit HTTPUpdateCompleted();
    });
    emit HTTPUpdateProcessing();
}

void CustomerServices::resendEmailVerification(const QString& email)
{
    util::Params params{{"email", email}};
    sendPassingFault(Config::BASE_PATH + "customer/resend_email_verification", params,
                     [this](const json::Value& answer) {
                         qCDebug(debugLog).noquote() << "resendEmailVerification result:" << loggable(answer);
                         applyOutcome(answer);
                         emit HTTPResendEmailVerificationCompleted();
                     });
}

void CustomerServices::logout()
{
    // Uses the public setter because assignCustomer alone would leave the lists, plan and payment
    // parameters in place.
    customer(nullptr);
}

} // namespace services
