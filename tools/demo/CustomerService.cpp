/*
 * Keeps customer accounts in memory and answers the account, list and package requests about them.
 * The constructor seeds two demo accounts and then registers handlers in three groups; most
 * handlers find the account by `customer_id`, check the input and then read or change it.
 * Purchases go through charge(), whose rows the transaction list and the monthly summary read
 * back. Package contents are looked up in the Catalogue by channel number. The handlers capture
 * `this`, so the object must stay in place while the server can call them.
 */
#include "demo/CustomerService.h"

#include "demo/Answers.h"

#include "BuildSettings.h"

#include <QDate>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace demo {
namespace {

// The JSON library takes std::string, not QString; toStdString() gives the UTF-8 that it expects.
std::string text(const QString& value)
{
    return value.toStdString();
}

bool plausibleEmail(const QString& email)
{
    // Static, so the pattern is built once, at the first call.
    static const QRegularExpression pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s.]+$)");
    return pattern.match(email).hasMatch();
}

// The sign-up and change-password messages spell out this number as text, so they have to change
// with it.
constexpr int MinimumPasswordLength = 6;

struct Group {
    const char* id;
    const char* name;
};
// Both the list of groups and the membership check go by this table, and seed() puts the viewer
// into groups "1" and "3" by id. Renaming an id leaves accounts holding one that no longer
// matches.
constexpr Group Groups[] = {
    {"1", "Sport fans"}, {"2", "Film club"}, {"3", "News watchers"}, {"4", "Music lovers"}, {"5", "Kids corner"},
};

// One package on offer. The channels are an inclusive range of Catalogue ids, and `rate` is text
// because it goes unchanged into both the answer and the transaction, where the summary parses it
// as a number.
struct PackageSeed {
    const char* id;
    const char* name;
    const char* description;
    const char* rate;
    int firstChannel;
    int lastChannel;
};
// The ranges follow the ids that Catalogue hands out in table order: 104 to 106, for example, are
// its three Sport rows.
constexpr PackageSeed Packages[] = {
    {"PK1", "News Pack", "Every news channel, around the clock.", "4.99", 101, 103},
    {"PK2", "Sports Pack", "Football, cycling and the arena, live.", "7.99", 104, 106},
    {"PK3", "Family Pack", "Drama, cartoons, documentaries and music.", "5.49", 107, 110},
};

// The value that a `package_list` request must send as its `id`. A non-empty environment variable
// wins over the build setting; an unset or empty one falls back to it. It is read anew at each
// call.
QString packageAccount()
{
    const QString overridden = qEnvironmentVariable("ZELVO_PACKAGE_EMAIL");
    return overridden.isEmpty() ? QString(ZELVO_BUILD_PACKAGE_EMAIL) : overridden;
}

} // namespace

CustomerService::CustomerService(HttpServer& http, const Catalogue& catalogue) : catalogue_(catalogue)
{
    seed();
    serveAccounts(http);
    serveLists(http);
    servePackages(http);
}

// seed() takes these by position, the first as the subscribed viewer and the second as the
// newcomer, so their order must not change.
QList<DemoAccount> CustomerService::demoAccounts()
{
    return {{"viewer@zelvo.test", "zelvo-demo-1", "subscribed to the Monthly plan"},
            {"newcomer@zelvo.test", "zelvo-demo-2", "without a plan"}};
}

// Fills in the demo accounts that demoAccounts() names. They are the first to be added, so they
// get customer ids 10001 and 10002.
void CustomerService::seed()
{
    const QList<DemoAccount> demo = demoAccounts();
    Account& viewer = add(demo[0].email, demo[0].password, "Maya Lindqvist");
    viewer.verified = true;
    viewer.mobileNo = "+46 70 123 45 67";
    viewer.msisdn = "46701234567";
    viewer.planId = "P30D";
    viewer.videos = {"5001"};
    viewer.groups = {"1", "3"};
    viewer.packages = {"PK1"};
    // Makes one history row for a live channel. The alias is looked up, so "101" gives "HN24", and
    // an id that the Catalogue lacks gives an empty alias instead of reading through null. The
    // duration is sent as text.
    const auto watched = [this](const char* channelId, const char* title, const char* started, int seconds) {
        const Json* channel = catalogue_.channel(channelId);
        return Json{{"channel_type_id", 2},
                    {"channel_alias", channel ? (*channel)["alias"] : Json("")},
                    {"content_title", title},
                    {"res_name", "720p"},
                    {"start_date", started},
                    {"duration", std::to_string(seconds)},
                    {"mobile_id", "demo-device-1"},
                    {"channel_id", channelId},
                    {"content_id", ""}};
    };
    // The last row is a single video, not a channel, so it is written out: channel "-1", and
    // content "5001", the id that `videos` lists as bought.
    viewer.history = Json::array({
        watched("101", "Evening Bulletin", "2026-12-27 20:00:00", 1800),
        watched("105", "Mountain Stage 14", "2026-12-26 14:30:00", 5400),
        {{"channel_type_id", 5},
         {"channel_alias", ""},
         {"content_title", "The Lighthouse Keeper"},
         {"res_name", "1080p"},
         {"start_date", "2026-12-24 21:15:00"},
         {"duration", "6120"},
         {"mobile_id", "demo-device-1"},
         {"channel_id", "-1"},
         {"content_id", "5001"}},
    });
    // Prices must be strings, since the monthly summary reads them as such. November has two rows
    // on purpose of the total: 9.99 and 3.49 make one summary row of 13.48.
    viewer.transactions = Json::array({
        {{"month", "October 2026"}, {"product_name", "Monthly"}, {"price", "9.99"}, {"date", "2026-10-02"}},
        {{"month", "November 2026"}, {"product_name", "Monthly"}, {"price", "9.99"}, {"date", "2026-11-02"}},
        {{"month", "November 2026"},
         {"product_name", "The Lighthouse Keeper"},
         {"price", "3.49"},
         {"date", "2026-11-20"}},
        {{"month", "December 2026"}, {"product_name", "Monthly"}, {"price", "9.99"}, {"date", "2026-12-02"}},
    });

    Account& newcomer = add(demo[1].email, demo[1].password, "Tomas Okafor");
    newcomer.mobileNo = "+46 73 555 01 02";
    newcomer.msisdn = "46735550102";
}

// Creates an unverified account without a plan under the next free id. It does not look for an
// existing address, so callers must do that first, as sign-up does. The returned reference stays
// valid when more accounts are added, because std::map does not move its entries.
Account& CustomerService::add(const QString& email, const QString& password, const QString& name)
{
    const QString id = QString::number(nextCustomerId_++);
    Account& account = accounts_[id];
    account.customerId = id;
    account.userId = "u" + id;
    account.email = email;
    account.displayName = name;
    account.firstName = name.section(' ', 0, 0);
    // Everything after the first space is the last name: "Anna Maria Berg" gives "Anna" and "Maria
    // Berg", and a single word leaves the last name empty.
    account.lastName = name.section(' ', 1);
    setPassword(account, password);
    return account;
}

// Replaces salt and hash together. A new salt is drawn each time, so the same password set twice
// gives different hashes.
void CustomerService::setPassword(Account& account, const QString& password)
{
    // system() draws from the operating system's secure generator; the 64-bit number is kept as
    // hexadecimal text, and those characters are the salt.
    account.salt = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    // The hash function, the 4096 rounds and the 32 bytes must equal those in checkPassword(); a
    // change in one place alone makes every password fail.
    account.passwordHash =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), account.salt, 4096, 32);
}

// Derives a hash from the given password with the account's own salt and compares it with the
// stored one.
bool CustomerService::checkPassword(const Account& account, const QString& password)
{
    const QByteArray given =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), account.salt, 4096, 32);
    // Compares every byte, so that the time taken tells nothing.
    unsigned char difference = given.size() == account.passwordHash.size() ? 0 : 1;
    // Differing bits are gathered with OR, so one mismatch anywhere leaves `difference` non-zero.
    // The shorter length bounds the loop; unequal lengths have already set it to 1.
    for (qsizetype i = 0; i < std::min(given.size(), account.passwordHash.size()); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ account.passwordHash[i]);
    return difference == 0;
}

// An unknown address and a wrong password both give false.
bool CustomerService::checkLogin(const QString& email, const QString& password) const
{
    const Account* found = accountByEmail(email);
    return found && checkPassword(*found, password);
}

// The pointers lead into `accounts_` itself and show later changes. They stay valid because no
// code here erases an account. The order is that of the ids compared as text.
QList<const Account*> CustomerService::accounts() const
{
    QList<const Account*> all;
    for (const auto& [id, account] : accounts_)
        all << &account;
    return all;
}

// A request without `customer_id` looks up the empty string, which is no account's id, and so
// gives null. Handlers must test for that before using the result.
Account* CustomerService::account(const Received& request)
{
    const auto found = accounts_.find(request.fields.value("customer_id"));
    return found == accounts_.end() ? nullptr : &found->second;
}

// Ignores case, and spaces around the given address. Stored addresses are not trimmed here, which
// is why sign-up trims before it adds one.
Account* CustomerService::accountByEmail(const QString& email)
{
    for (auto& [id, account] : accounts_)
        if (account.email.compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            return &account;
    return nullptr;
}

const Account* CustomerService::accountByEmail(const QString& email) const
{
    // The other overload changes nothing, so casting const away for the call alters no state, and
    // the result is const again.
    return const_cast<CustomerService*>(this)->accountByEmail(email);
}

// Adds one row dated today, in the same form as the seeded ones. The month text, such as "October
// 2026", is the key by which the summary groups rows, and `price` must be a plain decimal number
// for it to be counted.
void CustomerService::charge(Account& account, const QString& productName, const QString& price)
{
    const QDate today = QDate::currentDate();
    account.transactions.push_back({{"month", text(today.toString("MMMM yyyy"))},
                                    {"product_name", text(productName)},
                                    {"price", text(price)},
                                    {"date", text(today.toString(Qt::ISODate))}});
}

// The account as login, sign-up and profile requests return it. `mobile_id` is not stored with the
// account but echoed from the request, and `status` is 1 only for a verified address.
Json CustomerService::profile(const Account& account, const Received& request) const
{
    return {{"rcode", 1},
            {"customer_id", text(account.customerId)},
            {"mobile_id", text(request.fields.value("mobile_id"))},
            {"email", text(account.email)},
            {"user_id", text(account.userId)},
            {"first_name", text(account.firstName)},
            {"last_name", text(account.lastName)},
            {"display_name", text(account.displayName)},
            {"status", account.verified ? 1 : 0},
            {"allow_survey", 0},
            {"mobile_no", text(account.mobileNo)},
            {"bod", ""},
            {"gender", ""}};
}

void CustomerService::serveAccounts(HttpServer& http)
{
    // A single video bought with the account's password.
    http.handle("/api303/vod/vod_buy", [this](const Received& request) {
        // The account is looked up first because the password check needs its salt and hash;
        // nothing is stored until every check has passed.
        Account* buyer = account(request);
        if (!buyer)
            return outcome(0, "Please log in first.");
        if (!checkPassword(*buyer, request.fields.value("password")))
            return outcome(0, "That password is not right. Please try again.");
        const QString contentId = request.fields.value("content_id");
        if (contentId.isEmpty())
            return outcome(0, "Nothing to buy.");
        // Buying a video that the account already holds adds no second charge, yet the answer is
        // still a success.
        if (!buyer->videos.contains(contentId)) {
            buyer->videos.push_back(contentId);
            charge(*buyer, "Video " + contentId, "4.99");
        }
        return outcome(1, "Thank you. The video is yours: enjoy watching.");
    });
    http.handle("/api303/customer/login", [this](const Received& request) {
        // Both failures share one message, so the answer does not show which of the two was wrong.
        // On success the profile carries the `customer_id` that later requests need for account()
        // to find them.
        const Account* found = accountByEmail(request.fields.value("email"));
        if (!found || !checkPassword(*found, request.fields.value("password")))
            return outcome(0, "The e-mail address or the password is not right.");
        Json answer = profile(*found, request);
        answer["message"] = text("Welcome back, " + found->firstName + ".");
        return jsonAnswer(answer);
    });
    http.handle("/api303/customer/profile", [this](const Received& request) {
        const Account* found = account(request);
        return found ? jsonAnswer(profile(*found, request)) : outcome(0, "Please log in first.");
    });
    // The checks run in order and the first to fail picks the message. The account is added only
    // after the last one, so a refused sign-up leaves nothing behind and uses up no id.
    http.handle("/api303/customer/signup", [this](const Received& request) {
        const QString email = request.fields.value("email").trimmed();
        // simplified() trims the ends and shrinks inner white space to single spaces, which the
        // split at the first space in add() relies on.
        const QString name = request.fields.value("name").simplified();
        const QString password = request.fields.value("password");
        if (!plausibleEmail(email))
            return outcome(0, "Please give a valid e-mail address.");
        // Keeps addresses unique whatever their case; accountByEmail() returns the first match, so
        // a second account with the same address could not log in.
        if (accountByEmail(email))
            return outcome(0, "That e-mail address already has an account.");
        if (name.isEmpty())
            return outcome(0, "Please give your name.");
        if (password.size() < MinimumPasswordLength)
            return outcome(0, "The password needs at least 6 characters.");
        Account& created = add(email, password, name);
        created.mobileNo = request.fields.value("mobile_no");
        Json answer = profile(created, request);
        answer["message"] = text("Welcome to Zelvo! A verification e-mail is on its way to " + email + ".");
        return jsonAnswer(answer);
    });
    // The name is required in each request, even one meant to change only the number, and all
    // three name fields are rewritten together so that they agree.
    http.handle("/api303/customer/update_profile", [this](const Received& request) {
        Account* found = account(request);
        if (!found)
            return outcome(0, "Please log in first.");
        const QString name = request.fields.value("name").simplified();
        if (name.isEmpty())
            return outcome(0, "Please give your name.");
        found->displayName = name;
        found->firstName = name.section(' ', 0, 0);
        found->lastName = name.section(' ', 1);
        // An absent number keeps the stored one, while one sent empty clears it.
        if (request.fields.contains("mobile_no"))
            found->mobileNo = request.fields.value("mobile_no");
        return outcome(1, "Your profile is saved.");
    });
    http.handle("/api303/customer/change_password", [this](const Received& request) {
        Account* found = account(request);
        if (!found)
            return outcome(0, "Please log in first.");
        // The current password is checked before the new one's length, so a wrong one is reported
        // first. Only setPassword() at the end changes the account.
        if (!checkPassword(*found, request.fields.value("password")))
            return outcome(0, "The current password is not right.");
        if (request.fields.value("new_password").size() < MinimumPasswordLength)
            return outcome(0, "The new password needs at least 6 characters.");
        setPassword(*found, request.fields.value("new_password"));
        return outcome(1, "Your password is changed.");
    });
    http.handle("/api303/customer/forget_password", [](const Received& request) {
        const QString email = request.fields.value("email").trimmed();
        if (!plausibleEmail(email))
            return outcome(0, "Please give a valid e-mail address.");
        // The same answer whether or not the address has an account, so that nobody can probe for them.
        return outcome(1, "If " + email + " has an account, a link to reset its password is on its way.");
    });
    http.handle("/api303/customer/resend_email_verification", [this](const Received& request) {
        const Account* found = accountByEmail(request.fields.value("email"));
        if (!found)
            return outcome(0, "No account uses that e-mail address.");
        if (found->verified)
            return outcome(0, "That e-mail address is already verified.");
        return outcome(1, "A new verification e-mail is on its way to " + found->email + ".");
    });
}

void CustomerService::serveLists(HttpServer& http)
{
    // Turns a function from account to list into a complete handler that does the lookup and wraps
    // the result under `key`. Without an account the answer still carries `key`, as an empty
    // array.
    const auto list = [this](const char* key, const std::function<Json(const Account&)>& entries) {
        // Everything is captured by value, because the handlers run long after serveLists() has
        // returned. `key` is only a pointer, so it has to be a string literal.
        return [this, key, entries](const Received& request) {
            const Account* found = account(request);
            if (!found)
                return jsonAnswer({{"rcode", 0}, {"message", "Please log in first."}, {key, Json::array()}});
            return jsonAnswer({{"rcode", 1}, {key, entries(*found)}});
        };
    };
    http.handle("/api303/customer/customer_history",
                list("history_list", [](const Account& account) { return account.history; }));
    http.handle("/api303/customer/transaction_history",
                list("transaction_list", [](const Account& account) { return account.transactions; }));
    http.handle("/api303/customer/summary_transaction", list("transaction_list", [](const Account& account) {
                    // One row per month, in the order the months first appear, with the month's total.
                    Json summary = Json::array();
                    for (const Json& transaction : account.transactions) {
                        // Text that is no number counts as 0, while a price stored as anything but
                        // a string makes get() throw.
                        const double price = QString::fromStdString(transaction["price"].get<std::string>()).toDouble();
                        auto month = std::find_if(summary.begin(), summary.end(), [&](const Json& row) {
                            return row["month"] == transaction["month"];
                        });
                        if (month == summary.end()) {
                            summary.push_back({{"month", transaction["month"]}, {"total", 0.0}});
                            // push_back() may move the array's storage, so the iterator is taken
                            // afresh; the new row is the last one.
                            month = summary.end() - 1;
                        }
                        Json& row = *month;
                        row["total"] = row["total"].get<double>() + price;
                    }
                    // The totals are rounded to two decimals only once the sums are complete: 9.99
                    // and 3.49 give "13.48". Rows keep the unrounded `total` beside `price`.
                    for (Json& row : summary)
                        row["price"] = text(QString::number(row["total"].get<double>(), 'f', 2));
                    return summary;
                }));
    // Lists every group, joined or not, with a flag for each. The seeded viewer gets 1, 0, 1, 0,
    // 0.
    http.handle("/api303/customer/mygroup_list", list("group_list", [](const Account& account) {
                    Json groups = Json::array();
                    for (const Group& group : Groups)
                        groups.push_back({{"customer_category_id", group.id},
                                          {"category_name", group.name},
                                          {"selected", account.groups.contains(group.id) ? 1 : 0}});
                    return groups;
                }));
    // Makes the join and the leave handler from one body. `join` is fixed when the handler is
    // registered, not read from the request.
    const auto membership = [this](bool join) {
        return [this, join](const Received& request) {
            Account* found = account(request);
            const QString group = request.fields.value("customer_category_id");
            const bool known =
                std::any_of(std::begin(Groups), std::end(Groups), [&](const Group& each) { return group == each.id; });
            // The group is checked against the table before the set is touched, so an account
            // never gains an unknown id. A missing account gets the same message.
            if (!found || !known)
                return outcome(0, "No such group.");
            // Groups are a set, so joining twice or leaving a group not joined changes nothing and
            // still counts as success.
            if (join)
                found->groups.insert(group);
            else
                found->groups.remove(group);
            return outcome(1, join ? "You joined the group." : "You left the group.");
        };
    };
    http.handle("/api303/customer/add_mygroups", membership(true));
    http.handle("/api303/customer/remove_mygroups", membership(false));
    http.handle("/api303/customer/payment_type_list", [](const Received&) {
        return jsonAnswer({{"rcode", 1},
                           {"payment_type_list",
                            Json::array({{{"payment_type_id", 1}, {"payment_name", "Credit card"}, {"type_id", 1}},
                                         {{"payment_type_id", 2}, {"payment_name", "Voucher"}, {"type_id", 2}}})}});
    });
    http.handle("/api303/customer/unsubscribe", [this](const Received& request) {
        Account* found = account(request);
        if (!found)
            return outcome(0, "Please log in first.");
        if (found->planId.isEmpty())
            return outcome(0, "You hold no plan.");
        // An empty `planId` means no plan, so a second request is refused above. Packages, videos
        // and transactions stay as they are.
        found->planId.clear();
        return outcome(1, "Your plan is cancelled. You can keep watching until the end of the paid period.");
    });
}

// Describes one package as `owner` sees it; null stands for nobody logged in. `index` must lie
// within `Packages`, which both callers ensure by counting up to its size.
Json CustomerService::package(int index, const Account* owner) const
{
    const PackageSeed& seed = Packages[index];
    Json channels = Json::array();
    // The last channel is included, so 107 to 110 gives four. Ids that the Catalogue lacks are
    // left out.
    for (int id = seed.firstChannel; id <= seed.lastChannel; ++id)
        if (const Json* channel = catalogue_.channel(QString::number(id)))
            channels.push_back(*channel);
    const bool owned = owner && owner->packages.contains(seed.id);
    Json package = {{"package_id", seed.id},
                    {"package_nm", seed.name},
                    {"package_desc", seed.description},
                    {"package_img", std::string("/media/thumbnail?id=package-") + seed.id + ".png"},
                    {"package_rate", seed.rate},
                    {"package_curency", "USD"},
                    {"interval_value", "1"},
                    {"interval_unit", "month"},
                    {"package_paid", owned ? "1" : "0"},
                    {"channel", channels}};
    // Only a package that somebody owns names its owner.
    if (owned)
        package["user_id"] = text(owner->userId);
    return package;
}

// Keeps the order of the table, which paging by row number in `package_list` depends on.
Json CustomerService::packages(const Account* owner) const
{
    Json list = Json::array();
    for (int i = 0; i < int(std::size(Packages)); ++i)
        list.push_back(package(i, owner));
    return list;
}

void CustomerService::servePackages(HttpServer& http)
{
    http.handle("/api303/package/package_list", [this](const Received& request) {
        // The package paths answer with "OK" or "FAILED" as text, where the other account paths
        // use 1 and 0. The `id` compared here is the package account, not the customer.
        if (request.fields.value("id") != packageAccount())
            return jsonAnswer({{"rcode", "FAILED"}, {"message", "Unknown package account."}});
        // The customer may be null here: the list is then still given, with each package unpaid.
        const Json all = packages(account(request));
        const int start = std::max(0, request.fields.value("start_row").toInt());
        // A missing or unreadable limit counts as 0 and gives an empty page. Start row 1 with
        // limit 2 gives the second and third packages.
        const int limit = std::max(0, request.fields.value("limit").toInt());
        Json page = Json::array();
        for (int i = start; i < int(all.size()) && i < start + limit; ++i)
            page.push_back(all[i]);
        return jsonAnswer({{"rcode", "OK"}, {"package_list", page}});
    });
    http.handle("/api303/package/submit_package", [this](const Received& request) {
        Account* found = account(request);
        if (!found)
            return jsonAnswer({{"rcode", "FAILED"}, {"message", "Please log in first."}});
        for (int i = 0; i < int(std::size(Packages)); ++i)
            if (request.fields.value("package_id") == Packages[i].id) {
                // The package is inserted before the answer is built, so package() already finds
                // it owned, marks it paid and adds the `user_id`.
                found->packages.insert(Packages[i].id);
                charge(*found, Packages[i].name, Packages[i].rate);
                return jsonAnswer({{"rcode", "OK"}, {"package_type", package(i, found)}});
            }
        return jsonAnswer({{"rcode", "FAILED"}, {"message", "No such package."}});
    });
    http.handle("/ApiPackage303/api/customer/save_payment_method", [this](const Received& request) {
        if (!account(request))
            return outcome(0, "Please log in first.");
        return outcome(1, "Your payment method is saved.");
    });
}

} // namespace demo
