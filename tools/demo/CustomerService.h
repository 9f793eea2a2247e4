#pragma once

#include "demo/Catalogue.h"
#include "demo/HttpServer.h"

#include <QSet>

#include <map>

namespace demo {

/// An account of the stand-in service. Its password is kept only as a salted, stretched hash.
struct Account {
    QString customerId;
    QString userId;
    QString email;
    QString firstName;
    QString lastName;
    QString displayName;
    QString mobileNo;
    QString msisdn;
    QByteArray salt;
    QByteArray passwordHash;
    bool verified = false;
    /// The plan held, empty for none.
    QString planId;
    /// Contents bought one by one.
    QStringList videos;
    QSet<QString> groups;
    QSet<QString> packages;
    Json history = Json::array();
    Json transactions = Json::array();
};

/// An account that every run of the stand-ins offers, for trying the client by hand.
struct DemoAccount {
    QString email;
    QString password;
    QString description;
};

/// The account side of the service API: sign-up, login, profile, passwords, the account's lists, payment types,
/// unsubscription, channel packages and the saved payment method.
class CustomerService {
public:
    CustomerService(HttpServer& http, const Catalogue& catalogue);

    static QList<DemoAccount> demoAccounts();

    /// The account named by a request's `customer_id`, or null.
    Account* account(const Received& request);
    Account* accountByEmail(const QString& email);
    const Account* accountByEmail(const QString& email) const;

    /// Records a purchase in the account's transactions.
    static void charge(Account& account, const QString& productName, const QString& price);

private:
    Account& add(const QString& email, const QString& password, const QString& name);
    static void setPassword(Account& account, const QString& password);
    static bool checkPassword(const Account& account, const QString& password);
    Json profile(const Account& account, const Received& request) const;
    Json packages(const Account* owner) const;
    Json package(int index, const Account* owner) const;
    void seed();

    void serveAccounts(HttpServer& http);
    void serveLists(HttpServer& http);
    void servePackages(HttpServer& http);

    const Catalogue& catalogue_;
    std::map<QString, Account> accounts_;
    int nextCustomerId_ = 10001;
};

} // namespace demo
