/*
 * Sells plans and single videos to demo customers and reports what they hold. Requests are matched
 * to an Account by CustomerService, and a successful payment writes the plan id or video id into
 * that account, where the next subscription check reads it. The provider list sends out addresses
 * built from the same path constants that the payment handlers are registered under, so the two
 * stay in step. Refusals are ordinary answers with rcode 0 and a message, and they leave the
 * account untouched.
 */
#include "demo/SubscriptionService.h"

#include "demo/Answers.h"

#include <QRegularExpression>

namespace demo {
namespace {

// Days and price are text because they go out as JSON strings, and the price is passed to charge
// in that form too. The pointers refer to literals, which live as long as the program.
struct Plan {
    const char* id;
    const char* name;
    const char* days;
    const char* price;
};
// The ids are what clients send as product_id and what an account stores in planId, so renaming
// one orphans accounts that hold it.
constexpr Plan Plans[] = {
    {"P1D", "Day Pass", "1", "1.99"},
    {"P30D", "Monthly", "30", "9.99"},
    {"P365D", "Annual", "365", "89.00"},
};

// Finds a plan by its exact, case-sensitive id. The result points into the constant table and
// needs no freeing; an empty or unknown id gives null, which subscriptionAnswer relies on to
// recognise an account without a plan.
const Plan* plan(const QString& id)
{
    for (const Plan& each : Plans)
        if (id == each.id)
            return &each;
    return nullptr;
}

Json planJson(const Plan& plan)
{
    return {{"product_id", plan.id},
            {"service_id", "zelvo-tv"},
            {"product_name", plan.name},
            {"active_days", plan.days},
            {"product_price", plan.price}};
}

/// The checksum that every card number carries in its last digit.
bool luhn(const QString& digits)
{
    // Works from the right, doubling every second digit and taking 9 off a result above 9. For
    // "59" the 9 stays, the 5 becomes 10 and then 1, and the sum of 10 passes. An empty string
    // sums to 0 and would pass as well, so plausibleCard checks the length first.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        int digit = digits[digits.size() - 1 - i].digitValue();
        // The doubling sits behind the &&, so it happens at odd positions alone.
        if (i % 2 == 1 && (digit *= 2) > 9)
            digit -= 9;
        sum += digit;
    }
    return sum % 10 == 0;
}

bool plausibleCard(const QString& number)
{
    // Takes 12 to 19 plain digits, so a number typed with spaces or dashes is refused. The upper
    // bound matches the maxlength of the card field in KestrelFields.
    static const QRegularExpression digits("^[0-9]{12,19}$");
    return digits.match(number).hasMatch() && luhn(number);
}

// Form descriptions that are sent as a string inside the JSON answer, not as nested JSON. The
// reader has to parse that string a second time, and a typing error in it shows up only there.
constexpr auto KestrelFields =
    R"([{"field_name":"card_number","label":"Card number","type":"number","required":"1","maxlength":19},)"
    R"({"field_name":"card_holder","label":"Name on card","required":"1","maxlength":40},)"
    R"({"field_name":"email","label":"E-mail"}])";
constexpr auto HarbourFields = R"([{"field_name":"voucher","label":"Voucher code","required":"1","maxlength":12}])";

} // namespace

// The customer service is held by reference and must outlive this object. The address is copied
// once, so the HTTP server has to know its own before this runs. The handlers capture this object,
// which therefore has to stay in place while requests can arrive.
SubscriptionService::SubscriptionService(HttpServer& http, CustomerService& customers)
    : customers_(customers), host_(http.address())
{
    serveSubscriptions(http);
    serveProviders(http);
    // A hung provider: the connection stays open and nothing ever comes back.
    http.setFault(SilentPath, {Fault::Silent, {}, {}});
}

Json SubscriptionService::subscriptionAnswer(const Account* account) const
{
    // A null account means that nobody is logged in. That answer carries no params, unlike the one
    // for a customer without a plan.
    if (!account)
        return {{"rcode", 0}, {"message", "Please log in first."}};
    // Bought videos are listed whether or not a plan is held, so a customer with rcode 0 can still
    // own titles.
    Json bought = Json::array();
    for (const QString& video : account->videos)
        bought.push_back({{"product_id", video.toStdString()}, {"is_expired", "0"}});
    Json answer = {{"msisdn", account->msisdn.toStdString()},
                   {"params", {{"customer_products", bought}, {"service_id", "zelvo-tv"}}}};
    // With P30D held, the message reads "Your Monthly plan is active." An empty planId finds no
    // plan and leads to the other branch.
    if (const Plan* held = plan(account->planId)) {
        answer["rcode"] = 1;
        answer["message"] = std::string("Your ") + held->name + " plan is active.";
        answer["product"] = planJson(*held);
    } else {
        answer["rcode"] = 0;
        answer["message"] = "Please select your plan";
    }
    return answer;
}

Json SubscriptionService::providers(bool purchases) const
{
    const auto provider = [this](const char* id, const char* name, const char* company, const char* path,
                                 const char* fields) {
        // Each path constant ends in a slash, so "/pay/kestrel/" and "subscribe" join into the
        // path that serveProviders handles. Changing an ending here means changing it there.
        const std::string base = (host_ + path).toStdString();
        return Json{{"payment_id", id},
                    {"payment_name", name},
                    {"payment_code", id},
                    {"payment_provider", company},
                    {"post_url", base + "subscribe"},
                    {"post_field", fields},
                    {"post_url_unsubscribe", base + "unsubscribe"},
                    {"post_option", ""},
                    {"post_field_unsubscribe", ""},
                    {"post_purchase_url", base + "purchase"},
                    {"post_purchase_field", fields}};
    };
    Json list = Json::array({provider("KP", "Kestrel Pay", "Kestrel Payments Ltd", AcceptingPath, KestrelFields),
                             provider("HC", "Harbour Card", "Harbour Bank", RefusingPath, HarbourFields)});
    // Meridian Wallet is offered for plans but not for single videos.
    if (!purchases)
        list.push_back(provider("MW", "Meridian Wallet", "Meridian Mobile Money", SilentPath, ""));
    return list;
}

void SubscriptionService::serveSubscriptions(HttpServer& http)
{
    http.handle("/api106/customer/subscription", [this](const Received& request) {
        return jsonAnswer(subscriptionAnswer(customers_.account(request)));
    });
    // Needs no login: the plans and providers are the same for everyone.
    http.handle("/api106/customer/subscription_product", [this](const Received&) {
        Json plans = Json::array();
        for (const Plan& each : Plans)
            plans.push_back(planJson(each));
        return jsonAnswer({{"rcode", 1}, {"products", plans}, {"payment_provider", providers(false)}});
    });
    http.handle("/api106/purchase/provider", [this](const Received&) {
        return jsonAnswer({{"rcode", 1}, {"products", Json::array()}, {"payment_provider", providers(true)}});
    });
    // Operator billing: the plan goes on the subscriber's phone bill.
    http.handle("/api106/customer/subscribe", [this](const Received& request) {
        // The refusals come in a fixed order, login, plan, then number, and a client sees the
        // first that applies. Nothing is written until all three have passed.
        Account* account = customers_.account(request);
        const Plan* chosen = plan(request.fields.value("product_id"));
        if (!account)
            return outcome(0, "Please log in first.");
        if (!chosen)
            return outcome(0, "No such plan.");
        // The test for an empty number matters: an account without one would otherwise equal a
        // request that sends none.
        if (request.fields.value("msisdn").isEmpty() || request.fields.value("msisdn") != account->msisdn)
            return outcome(0, "Your operator does not know that number.");
        // Overwrites a plan already held, since an account has room for one.
        account->planId = chosen->id;
        CustomerService::charge(*account, chosen->name, chosen->price);
        return outcome(1,
                       QString("You are subscribed to %1; your operator bills %2.").arg(chosen->name, account->msisdn));
    });
    // The client asks with a slash after the base, which itself ends in one.
    for (const char* path : {"/api106/provider/provider_list", "/api106//provider/provider_list"})
        http.handle(path, [](const Received& request) {
            // The list is present though empty, so a client can read the same key in both answers.
            if (request.fields.value("apps_id").isEmpty())
                return jsonAnswer(
                    {{"rcode", 0}, {"message", "Unknown application."}, {"provider_list", Json::array()}});
            // The text formats go out with $package_id, $account_id and $apps_id still in them;
            // nothing here fills them in. The two operators put them in a different order.
            return jsonAnswer(
                {{"rcode", 1},
                 {"provider_list", Json::array({{{"provider_id", "1"},
                                                 {"provider_name", "Northwave Mobile"},
                                                 {"provider_sortname", "NWM"},
                                                 {"sortnumber", "1"},
                                                 {"text_format", "REG $package_id $account_id $apps_id"}},
                                                {{"provider_id", "2"},
                                                 {"provider_name", "Bluecell"},
                                                 {"provider_sortname", "BCL"},
                                                 {"sortnumber", "2"},
                                                 {"text_format", "ZELVO $apps_id PKG $package_id ID $account_id"}}})}});
        });
}

void SubscriptionService::serveProviders(HttpServer& http)
{
    const QString accepting = AcceptingPath;
    // The same steps as operator billing, with a card check in place of the phone number.
    http.handle(accepting + "subscribe", [this](const Received& request) {
        Account* account = customers_.account(request);
        const Plan* chosen = plan(request.fields.value("product_id"));
        if (!account)
            return outcome(0, "Please log in first.");
        if (!chosen)
            return outcome(0, "No such plan.");
        if (!plausibleCard(request.fields.value("card_number")))
            return outcome(0, "Kestrel Pay cannot read that card number.");
        account->planId = chosen->id;
        CustomerService::charge(*account, chosen->name, chosen->price);
        return outcome(1, QString("Kestrel Pay received %1 for the %2 plan.").arg(chosen->price, chosen->name));
    });
    http.handle(accepting + "purchase", [this](const Received& request) {
        Account* account = customers_.account(request);
        // Here product_id names a video, not a plan, so it is not looked up in Plans.
        const QString content = request.fields.value("product_id");
        if (!account)
            return outcome(0, "Please log in first.");
        if (content.isEmpty())
            return outcome(0, "Nothing to buy.");
        if (!plausibleCard(request.fields.value("card_number")))
            return outcome(0, "Kestrel Pay cannot read that card number.");
        // Keeps one entry per video however often it is bought, so the subscription check lists it
        // once.
        if (!account->videos.contains(content))
            account->videos.push_back(content);
        CustomerService::charge(*account, "Video " + content, request.fields.value("amount"));
        return outcome(1, "Kestrel Pay received the payment. Enjoy the film!");
    });
    http.handle(accepting + "unsubscribe", [this](const Received& request) {
        Account* account = customers_.account(request);
        if (!account || account->planId.isEmpty())
            return outcome(0, "You hold no plan.");
        // Clears the plan alone; bought videos stay. The next subscription check then asks the
        // customer to select a plan.
        account->planId.clear();
        return outcome(1, "Kestrel Pay will not charge you again.");
    });
    // Refuses without looking at the account or the fields, so no input can make it succeed.
    http.handle(RefusingPath, [](const Received&) {
        return outcome(0, "Harbour Card declined the payment: the voucher has expired.");
    });
    // This is the answer behind the fault that the constructor sets on the same path. It changes
    // no account.
    http.handle(SilentPath, [](const Received&) { return outcome(1, "Meridian Wallet received the payment."); });
}

} // namespace demo
