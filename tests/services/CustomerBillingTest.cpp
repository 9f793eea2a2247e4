/*
 * Runs the customer service's subscription, payment, package, account list, group and logout calls
 * against the test server, and checks the events, the requests sent and the state kept. The
 * service is one shared instance, and results are read from it after the matching event. What one
 * call leaves there feeds the next: a login gives the customer, a subscription check the
 * parameters, a plan list the providers, and a payment draws on all three. Logging out has to
 * clear that chain before another customer comes.
 */
#include "core/UserActivity.h"
#include "model/PaymentFieldsModel.h"
#include "services/Config.h"
#include "services/CustomerServices.h"
#include "support/Testing.h"
#include "support/client/CustomerClient.h"

using services::CustomerServices;
using support::CustomerClientTest;

namespace {

/// Waits for `event` of the customer service after `call`.
template <class Call>
void await(void (CustomerServices::*event)(), Call call)
{
    // The spy is connected before the call, so an event sent during the call counts as well. A
    // timeout is recorded as a failure but returns from this helper alone; the calling test goes
    // on.
    QSignalSpy spy(&CustomerServices::getInstance(), event);
    call();
    ASSERT_EVENTUALLY(!spy.empty());
}

void checkSubscription()
{
    // The operation takes its parameters by non-const reference, so it gets a named object, which
    // lives here until the answer has come.
    util::Params none;
    await(&CustomerServices::HTTPSubscriptionCompleted, [&] { CustomerServices::getInstance().subscription(none); });
}

// On return the service holds new plan and provider lists, so references into the earlier ones
// must not be used any more.
void fetchPlans()
{
    await(&CustomerServices::HTTPSubscribeListCompleted,
          [] { CustomerServices::getInstance().getsSubscriptionList(); });
}

/// The payment of a plan as the plan chooser makes it: on the last subscription check's parameters, with every
/// input of the provider's form filled.
json::Value& planPayment(const model::PaymentProviderModel& provider, const QString& planId, const QString& card)
{
    CustomerServices& service = CustomerServices::getInstance();
    // This is the service's own object, not a copy: what is written here stays in the service and
    // goes out with the payment. It is null when no subscription check has filled it, and the
    // first key written then turns it into an object. A customer must be logged in, since the
    // email and id are read from it.
    json::Value& params = service.additionalParams();
    for (const auto& input : model::PaymentFieldsModel::fromPostField(provider.post_field())) {
        // The email test comes first, so an input that carries the email gets it whatever its
        // name. Of the rest, `card_number` gets the card and all others the holder's name.
        const QString value = input->carriesCustomerEmail()          ? service.customer()->email()
                              : input->field_name() == "card_number" ? card
                                                                     : "M LINDQVIST";
        params[input->field_name().toStdString()] = value.toStdString();
    }
    // Written after the form's inputs, so these three win over an input of the same name.
    params["product_id"] = planId.toStdString();
    params["payment_id"] = provider.payment_id().toStdString();
    params["customer_id"] = service.customer()->customer_id().toStdString();
    // Clears the result of the subscription check, so that what a test reads afterwards is the
    // payment's own.
    service.rcode(0);
    service.message("");
    return params;
}

} // namespace

TEST_F(CustomerClientTest, SubscriptionCheckFollowsTheCustomersPlan)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    // Drops the events of the login, so that the names compared below belong to the subscription
    // check alone.
    events.clear();
    checkSubscription();
    EXPECT_EQ(events.names(), (QStringList{"HTTPSubscriptionProcessing", "HTTPSubscriptionCompleted"}));
    EXPECT_EQ(service().rcode(), 1);
    ASSERT_TRUE(service().currentSubscribed());
    EXPECT_EQ(service().currentSubscribed()->product_name(), "Monthly");
    EXPECT_EQ(service().msisdn(), "46701234567");
    // The answer's nested products are kept as JSON in the parameters, ready to go out with a
    // payment.
    EXPECT_EQ(service().additionalParams()["customer_products"][0]["product_id"], "5001");
    EXPECT_TRUE(servers.http().receivedAt("/api106/customer/subscription").size() == 1);

    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    checkSubscription();
    EXPECT_EQ(service().rcode(), 0);
    // A customer without a plan is a normal answer: the check completes with rcode 0, a message
    // and an empty product array.
    EXPECT_EQ(service().message(), "Please select your plan");
    EXPECT_TRUE(service().additionalParams()["customer_products"].empty());

    // A transport failure is the plain error here, not the transport's own event.
    servers.http().setFault("/api106/customer/subscription", {demo::Fault::Failing, {}, "{}"});
    QSignalSpy faults(&service(), &CustomerServices::fault);
    util::Params none;
    service().subscription(none);
    // Events of the earlier calls are still in the list, so the wait looks at the last name and
    // not at the count.
    ASSERT_EVENTUALLY(events.names().last() == "HTTPError");
    EXPECT_TRUE(faults.empty());
    // The failed check leaves the number of the answer before it in place.
    EXPECT_EQ(service().msisdn(), "46735550102");
}

TEST_F(CustomerClientTest, SubscriptionAnswerSetsOnlyWhatItCarries)
{
    // What one answer must leave behind. `plan` is the product id expected, with two special
    // values: nullptr means that the plan object set before is still there, and the word "null"
    // means a new plan whose id is a null string. `params` tells whether the service holds
    // parameters afterwards.
    struct Case {
        const char* answer;
        int rcode;
        const char* plan; // nullptr: the earlier plan stays
        bool params;
    };
    // The codes show how numbers are read: "1" as text gives 1, "x" and 1e300 give 0, and
    // 4294967297, which is 2^32 + 1, gives 1 from its low 32 bits. A `product` that is text or
    // null still makes a new plan. The second answer follows one with parameters and has none
    // itself, so `false` there means that the old ones are gone.
    const Case cases[] = {
        {R"({"rcode": "1", "product": {"product_id": "P1D"}, "params": {}})", 1, "P1D", true},
        {R"({"rcode": 0})", 0, nullptr, false},
        {R"({"rcode": "x", "msisdn": 6281, "params": {"a": [1]}})", 0, nullptr, true},
        {R"({"rcode": 1e300, "product": "P30D"})", 0, "", false},
        {R"({"rcode": 4294967297, "product": null})", 1, "null", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        // A new object each round: comparing pointers below then tells whether this very plan
        // survived the answer.
        auto earlier = model::make<model::SubscriptionModel>();
        earlier->product_id("earlier");
        service().currentSubscribed(earlier);
        answerWith("/api106/customer/subscription", test.answer);
        checkSubscription();
        EXPECT_EQ(service().rcode(), test.rcode);
        // Read as a copy. A null string equals an empty one in Qt, so the case "null" has to ask
        // `isNull` instead of comparing.
        const QString plan = service().currentSubscribed()->product_id();
        if (!test.plan)
            EXPECT_EQ(service().currentSubscribed(), earlier);
        else if (QByteArrayView(test.plan) == "null")
            EXPECT_TRUE(plan.isNull());
        else
            EXPECT_EQ(plan, test.plan);
        EXPECT_EQ(!service().additionalParams().is_null(), test.params);
    }
    // The third answer brought 6281, so a number does not outlive an answer that lacks it.
    EXPECT_EQ(service().msisdn(), QString()); // the last answer had none
}

TEST_F(CustomerClientTest, EveryPlanListAnswerMakesNewLists)
{
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    events.clear();
    service().getsSubscriptionList();
    EXPECT_TRUE(events.names().isEmpty()); // no processing event
    ASSERT_EVENTUALLY(!events.names().isEmpty());
    EXPECT_EQ(events.names(), QStringList{"HTTPSubscribeListCompleted"});
    // A shared pointer of its own keeps the first list alive, so its three plans can still be
    // counted after the service has moved on to another list.
    const auto plans = service().subscriptionProductList();
    ASSERT_EQ(plans->size(), 3);
    EXPECT_EQ(plans->at(2)->active_days(), "365");
    ASSERT_EQ(service().paymentProviderList()->size(), 3);
    EXPECT_EQ(service().paymentProviderList()->at(0)->payment_name(), "Kestrel Pay");
    EXPECT_EQ(servers.http().receivedAt("customer/subscription_product").at(0).fields.keys().size(), 6);

    // Keys that are absent or of the wrong type still give new lists, which screens holding the old ones miss.
    answerWith("/api106/customer/subscription_product",
               R"({"products": {"product_id": "P1"}, "payment_provider": [null, 5, {"payment_id": 1e300}]})");
    fetchPlans();
    EXPECT_EQ(plans->size(), 3);
    EXPECT_TRUE(service().subscriptionProductList()->empty());
    // A reference into the list the service holds now; the next answer replaces that list, so it
    // is not used beyond these checks.
    const auto& providers = *service().paymentProviderList();
    ASSERT_EQ(providers.size(), 3);
    EXPECT_TRUE(providers.at(0)->payment_id().isNull());
    EXPECT_EQ(providers.at(1)->payment_id(), "");
    EXPECT_EQ(providers.at(2)->payment_id(), "1" + QString(300, '0'));

    // Single videos are sold by the providers of their own list.
    await(&CustomerServices::HTTPSubscribeListCompleted, [] { service().getsProviderVODList(); });
    // This answer carries two providers and no plans, and the plan list is renewed all the same.
    EXPECT_EQ(service().paymentProviderList()->size(), 2);
    EXPECT_TRUE(service().subscriptionProductList()->empty());

    servers.http().setFault("/api106/purchase/provider", {demo::Fault::Failing, {}, "{}"});
    QSignalSpy faults(&service(), &CustomerServices::fault);
    service().getsProviderVODList();
    ASSERT_EVENTUALLY(faults.size() == 1);
    // The second argument of `fault` is the HTTP status. Here a transport failure comes as `fault`
    // without HTTPError, the reverse of the subscription check.
    EXPECT_EQ(faults.at(0).at(1).toInt(), 500);
    EXPECT_FALSE(events.names().contains("HTTPError"));
}

TEST_F(CustomerClientTest, PaysForAPlanThroughAProviderOnTheSubscriptionParameters)
{
    start();
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    checkSubscription();
    ASSERT_EQ(service().rcode(), 0);
    fetchPlans();
    // A shared pointer, so the provider stays valid whatever happens to the list.
    const auto kestrel = service().paymentProviderList()->at(0);

    // Bound as a reference, so the two numbers added below land in the service's own parameters. A
    // copy would leave the service without the payment's fields, which are checked there after the
    // answer.
    json::Value& params = planPayment(*kestrel, "P30D", "4111111111111111");
    // Numbers of the subscription answer go out as plain decimals.
    params["credit"] = 100000.0;
    // Both are floating-point values: 100000.0 must arrive as 100000, without a fraction, and
    // 0.0001 with all its digits and no exponent.
    params["rate"] = 0.0001;
    events.clear();
    service().subscribeTibraPay(kestrel->post_url(), params);
    // The processing event is sent before the call returns; the second event, awaited next, brings
    // the provider's answer.
    EXPECT_EQ(events.names(), QStringList{"HTTPSubscribeProcessing"});
    ASSERT_EVENTUALLY(events.names().size() == 2);
    EXPECT_EQ(events.names().last(), "HTTPSubscribeCompleted");
    EXPECT_EQ(service().rcode(), 1);
    EXPECT_EQ(service().message(), "Kestrel Pay received 9.99 for the Monthly plan.");

    const auto sent = servers.http().receivedAt("/pay/kestrel/subscribe").at(0);
    EXPECT_EQ(sent.fields.value("card_number"), "4111111111111111");
    EXPECT_EQ(sent.fields.value("email"), "newcomer@zelvo.test");
    EXPECT_EQ(sent.fields.value("product_id"), "P30D");
    EXPECT_EQ(sent.fields.value("payment_id"), "KP");
    EXPECT_EQ(sent.fields.value("apps_id"), "com.norvane.zelvo.kestrum");
    // A form field holds text, so the empty array travels as "[]", while the service's own copy
    // must remain an array, as checked further down.
    EXPECT_EQ(sent.fields.value("customer_products"), "[]");
    EXPECT_EQ(sent.fields.value("credit"), "100000");
    EXPECT_EQ(sent.fields.value("rate"), "0.0001");
    EXPECT_TRUE(sent.headers.value("authorization").startsWith("Basic "));

    // The subscription parameters keep the fields and the common parameters, nested values in their form.
    EXPECT_EQ(service().additionalParams()["card_holder"], "M LINDQVIST");
    EXPECT_EQ(service().additionalParams()["lang"], "en_US");
    EXPECT_TRUE(service().additionalParams()["customer_products"].is_array());

    // Asks the server afresh: the plan bought through the provider must now be the customer's
    // current one.
    checkSubscription();
    EXPECT_EQ(service().rcode(), 1);
    EXPECT_EQ(service().currentSubscribed()->product_id(), "P30D");
}

TEST_F(CustomerClientTest, ProvidersThatDeclineFailOrNeverAnswer)
{
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    fetchPlans();
    // This reference holds as long as the service keeps the list, so the test must not fetch the
    // plans again before its last use.
    const auto& providers = *service().paymentProviderList();

    // Without subscription parameters the payment starts from a new set.
    json::Value fresh;
    // Built by hand without a customer. The call writes into the value it is given, which is why
    // the id of the customer logged in, "10002", is found in `fresh` afterwards.
    fresh["voucher"] = "WINTER-26";
    fresh["product_id"] = "P1D";
    await(&CustomerServices::HTTPSubscribeCompleted,
          [&] { service().subscribeTibraPay(providers.at(1)->post_url(), fresh); });
    // A declined payment is an answer, not a failure: it completes, with rcode 0 and the
    // provider's reason.
    EXPECT_EQ(service().rcode(), 0);
    EXPECT_EQ(service().message(), "Harbour Card declined the payment: the voucher has expired.");
    EXPECT_EQ(fresh["customer_id"], "10002");

    const QString silent = providers.at(2)->post_url();
    json::Value none;
    events.clear();
    service().subscribeTibraPay(silent, none);
    // This provider never answers, so there is no event to wait for. The request's arrival is
    // awaited, and after processing events the list must still hold nothing but the processing
    // event.
    ASSERT_EVENTUALLY(servers.http().receivedAt("/pay/meridian/subscribe").size() == 1);
    support::processEvents();
    EXPECT_EQ(events.names(), QStringList{"HTTPSubscribeProcessing"});

    servers.http().setFault("/pay/kestrel/", {demo::Fault::Failing, {}, "{}"});
    // A copy this time, so what the payment writes does not reach the service's own parameters.
    json::Value card = planPayment(*providers.at(0), "P1D", "4111111111111111");
    QSignalSpy faults(&service(), &CustomerServices::fault);
    service().subscribeTibraPay(providers.at(0)->post_url(), card);
    ASSERT_EVENTUALLY(faults.size() == 1);
    EXPECT_FALSE(events.names().contains("HTTPError"));
    // `planPayment` set this 0, and the failed request must not change it.
    EXPECT_EQ(service().rcode(), 0);
}

TEST_F(CustomerClientTest, OperatorBillingAndUnsubscription)
{
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    util::Params wrongNumber{{"msisdn", "1"}, {"product_id", "P1D"}};
    // A number the operator does not accept is answered with rcode 0, and the call still
    // completes.
    await(&CustomerServices::HTTPSubscribeCompleted, [&] { service().subscribe(wrongNumber); });
    EXPECT_EQ(service().rcode(), 0);

    util::Params billed{{"msisdn", "46735550102"}, {"product_id", "P1D"}};
    events.clear();
    await(&CustomerServices::HTTPSubscribeCompleted, [&] { service().subscribe(billed); });
    EXPECT_EQ(events.names(), (QStringList{"HTTPSubscribeProcessing", "HTTPSubscribeCompleted"}));
    EXPECT_EQ(service().rcode(), 1);

    util::Params cancel{{"product_id", "P1D"}, {"msisdn", "46735550102"}};
    events.clear();
    await(&CustomerServices::HTTPUnsubscribeCompleted, [&] { service().unsubscribe(cancel); });
    EXPECT_EQ(events.names(), (QStringList{"HTTPUnsubscribeProcessing", "HTTPUnsubscribeCompleted"}));
    EXPECT_EQ(service().rcode(), 1);
    EXPECT_EQ(servers.http().receivedAt("/api303/customer/unsubscribe").size(), 1);
    // A new check confirms that the cancelled plan is gone at the server as well; with a plan the
    // code would be 1.
    checkSubscription();
    EXPECT_EQ(service().rcode(), 0);

    // A provider's own address instead, and its failure passed on.
    const QString providerAddress = servers.http().address() + "/pay/kestrel/unsubscribe";
    // A second argument replaces the service's own address entirely, so it holds the full URL. The
    // plan has been cancelled above, hence the provider's reply that there is none.
    await(&CustomerServices::HTTPUnsubscribeCompleted, [&] { service().unsubscribe(cancel, providerAddress); });
    EXPECT_EQ(servers.http().receivedAt("/pay/kestrel/unsubscribe").size(), 1);
    EXPECT_EQ(service().message(), "You hold no plan.");
    servers.http().setFault("/api303/customer/unsubscribe", {demo::Fault::Failing, {}, "{}"});
    QSignalSpy faults(&service(), &CustomerServices::fault);
    service().unsubscribe(cancel);
    ASSERT_EVENTUALLY(faults.size() == 1);
}

TEST_F(CustomerClientTest, PaymentTypesAndProviderServicesAreAskedOncePerProcess)
{
    start();
    // The failure has to come first, since a filled list is not asked for again. It leaves the
    // list empty, so the next call does send a request.
    servers.http().setFault("/api303/customer/payment_type_list", {demo::Fault::Failing, {}, "{}"});
    events.clear();
    service().getPaymentTypeList();
    EXPECT_EQ(events.names(), QStringList{"HTTPProcessing"});
    ASSERT_EVENTUALLY(events.names().last() == "HTTPError");
    // An empty fault gives the path its normal answer back.
    servers.http().setFault("/api303/customer/payment_type_list", {});

    await(&CustomerServices::HTTPPaymentTypeListCompleted, [] { service().getPaymentTypeList(); });
    ASSERT_EQ(service().paymentTypeList().size(), 2);
    EXPECT_EQ(service().paymentTypeList().at(1)->payment_name(), "Voucher");
    EXPECT_EQ(service().paymentTypeList().at(1)->type_id(), 2);

    // Provider services announce nothing, not even their answer.
    events.clear();
    service().getProviderServiceList();
    // With no event to wait for, the list itself is watched until its two entries are in.
    ASSERT_EVENTUALLY(service().providerServiceList().size() == 2);
    EXPECT_EQ(service().providerServiceList().at(0)->provider_name(), "Northwave Mobile");
    EXPECT_EQ(service().providerServiceList().at(1)->text_format(), "ZELVO $apps_id PKG $package_id ID $account_id");
    const auto asked = servers.http().receivedAt("provider/provider_list").at(0);
    EXPECT_EQ(asked.path, "/api106//provider/provider_list");
    EXPECT_EQ(asked.fields.value("apps_id"), "com.norvane.zelvo.kestrum");

    // Filled lists are not asked again: a later request is the only one that arrives.
    service().getPaymentTypeList();
    service().getProviderServiceList();
    util::Params fence;
    await(&CustomerServices::HTTPMyGroupListCompleted, [&] { service().getMyGroupList(fence); });
    EXPECT_EQ(events.names(), (QStringList{"HTTPProcessing", "HTTPMyGroupListCompleted"}));
    // Two requests for payment types, the failed one and the one that filled the list, and a
    // single one for the providers. The calls made on filled lists add none.
    EXPECT_EQ(servers.http().receivedAt("payment_type_list").size(), 2);
    EXPECT_EQ(servers.http().receivedAt("provider_list").size(), 1);
}

TEST_F(CustomerClientTest, PackagesAppendEveryAnswerAndABuyReplacesOnlyAnEntryThatExists)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    const auto customer = core::UserActivity::getInstance().getCustomer();
    events.clear();
    await(&CustomerServices::HTTPCompleted, [&] { service().getPackageTypeList(customer.get(), 1, 0); });
    EXPECT_EQ(events.names(), (QStringList{"HTTPProcessing", "HTTPCompleted"}));
    const auto query = servers.http().receivedAt("package/package_list").at(0).fields;
    // The id sent is the configured account's, not that of the customer passed in.
    EXPECT_EQ(query.value("id"), services::Config::PACKAGE_ACCOUNT_EMAIL);
    EXPECT_EQ(query.value("start_row"), "0");
    EXPECT_EQ(query.value("limit"), "10");
    EXPECT_EQ(query.value("package_type"), "0,1");
    // A reference to the service's own list, so the sizes below follow each answer without asking
    // for the list again.
    auto& packages = service().packageTypeList();
    ASSERT_EQ(packages.size(), 3);
    EXPECT_EQ(packages.at(0)->user_id(), "u10001");
    EXPECT_TRUE(packages.at(1)->user_id().isNull());
    EXPECT_EQ(packages.at(1)->channel_list()->at(0)->alias(), "NFS");

    await(&CustomerServices::HTTPCompleted, [&] { service().getPackageTypeList(customer.get(), 1, 1); });
    // The second answer is added behind the first, 3 + 3 = 6. Nothing is replaced.
    EXPECT_EQ(packages.size(), 6);
    answerWith("/api303/package/package_list", R"({"rcode": "FAILED", "message": "Try later"})");
    // A refused answer completes as well: its message is taken over and no entry is added.
    await(&CustomerServices::HTTPCompleted, [&] { service().getPackageTypeList(); });
    EXPECT_EQ(packages.size(), 6);
    EXPECT_EQ(service().message(), "Try later");
    servers.http().setFault("/api303/package/package_list", {});

    util::Params sports{{"package_id", "PK2"}};
    await(&CustomerServices::HTTPCompleted, [&] { service().buyPackage(sports, 1); });
    EXPECT_EQ(service().message(), "Berhasil membeli package");
    // The entry at position 1 is now the very object that the service keeps as the bought package.
    // Its `user_id` was null before the purchase and names the customer after it.
    EXPECT_EQ(packages.at(1), service().packageType());
    EXPECT_EQ(packages.at(1)->user_id(), "u10001");

    // A position outside the list names no entry: the purchase is kept, the list is not touched.
    const QList<std::shared_ptr<model::PackageType>> before = packages.items();
    // The list has six entries, 0 to 5, so 6 is the first position past its end; -1 and 99 lie
    // further out on either side.
    for (int outside : {-1, 6, 99}) {
        util::Params family{{"package_id", "PK3"}};
        // Each round ends with the same message, so the old one is cleared to show that this
        // purchase set it.
        service().message("");
        await(&CustomerServices::HTTPCompleted, [&] { service().buyPackage(family, outside); });
        EXPECT_EQ(packages.items(), before) << outside;
        EXPECT_EQ(service().packageType()->package_id(), "PK3");
        EXPECT_EQ(service().message(), "Berhasil membeli package");
    }

    util::Params unknown{{"package_id", "PK9"}};
    // Position 0 exists, but the purchase was refused, so the entry there must stay.
    await(&CustomerServices::HTTPCompleted, [&] { service().buyPackage(unknown, 0); });
    EXPECT_EQ(service().message(), "No such package.");
    EXPECT_EQ(packages.items(), before);
}

TEST_F(CustomerClientTest, AccountListsAreRefilledInPlace)
{
    // One account list: the call that asks for it, the signal that ends it and the accessor of the
    // list it fills, as member pointers so that one loop can run all four. `path` is where the
    // request goes, `entries` the rows expected, and `key` with `first` one value of the first
    // row.
    struct Case {
        void (CustomerServices::*operation)(util::Params&);
        void (CustomerServices::*completed)();
        CustomerServices::Entries& (CustomerServices::*list)();
        const char* path;
        int entries;
        const char* key;
        QVariant first;
    };
    const Case cases[] = {
        {&CustomerServices::getCustomerHistoryList, &CustomerServices::HTTPCustomerHistoryCompleted,
         &CustomerServices::customerHistoryList, "/api303/customer/customer_history", 3, "channel_alias", "HN24"},
        {&CustomerServices::getTransactionHistoryList, &CustomerServices::HTTPTransactionHistoryCompleted,
         &CustomerServices::transactionHistoryList, "/api303/customer/transaction_history", 4, "month", "October 2026"},
        {&CustomerServices::getSummaryTransactionList, &CustomerServices::HTTPSummaryTransactionCompleted,
         &CustomerServices::summaryTransactionList, "/api303/customer/summary_transaction", 3, "price", "9.99"},
        {&CustomerServices::getMyGroupList, &CustomerServices::HTTPMyGroupListCompleted, &CustomerServices::myGroupList,
         "/api303/customer/mygroup_list", 5, "selected", 1},
    };
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // Kept across both requests: if the second one filled another list object, the address
        // check below would fail.
        CustomerServices::Entries& list = (service().*test.list)();
        // The service overwrites this id with that of the customer logged in, so "10001" must
        // arrive.
        util::Params params{{"customer_id", "10002"}};
        events.clear();
        await(test.completed, [&] { (service().*test.operation)(params); });
        EXPECT_EQ(events.names().first(), "HTTPProcessing");
        ASSERT_EQ(list.size(), test.entries);
        EXPECT_EQ(list.at(0).toMap().value(test.key), test.first);
        EXPECT_EQ(servers.http().receivedAt(test.path).at(0).fields.value("customer_id"), "10001");

        // An answer without the list empties the same list object that views follow.
        answerWith(test.path, R"({"rcode": 1})");
        await(test.completed, [&] { (service().*test.operation)(params); });
        EXPECT_EQ(&(service().*test.list)(), &list);
        EXPECT_TRUE(list.empty());
    }
    // The summary adds up each month.
    servers.http().setFault("/api303/customer/summary_transaction", {});
    // Takes away the listless answer that the loop set for this path, so the real rows come back.
    util::Params params;
    await(&CustomerServices::HTTPSummaryTransactionCompleted, [&] { service().getSummaryTransactionList(params); });
    EXPECT_EQ(service().summaryTransactionList().at(1).toMap().value("price"), "13.48");
}

TEST_F(CustomerClientTest, GroupChangesReportOnlyAFailure)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    util::Params join{{"customer_category_id", "2"}};
    util::Params leave{{"customer_category_id", "1"}};
    events.clear();
    service().addMyGroup(join);
    service().removeMyGroup(leave);
    // Both changes must have reached the server before the groups are asked for, as the list is to
    // show their effect. They send no events, so the requests are watched instead.
    ASSERT_EVENTUALLY(servers.http().receivedAt("customer/add_mygroups").size() == 1 &&
                      servers.http().receivedAt("customer/remove_mygroups").size() == 1);
    util::Params params;
    await(&CustomerServices::HTTPMyGroupListCompleted, [&] { service().getMyGroupList(params); });
    // These two events belong to the list request; the two successful changes added none.
    EXPECT_EQ(events.names(), (QStringList{"HTTPProcessing", "HTTPMyGroupListCompleted"}));
    // Maps each group's id to its `selected` value: 1 has been left, 2 joined, and 3 keeps the 1
    // it had.
    QMap<QString, int> selected;
    for (const QVariant& group : service().myGroupList())
        selected[group.toMap().value("customer_category_id").toString()] = group.toMap().value("selected").toInt();
    EXPECT_EQ(selected.value("1"), 0);
    EXPECT_EQ(selected.value("2"), 1);
    EXPECT_EQ(selected.value("3"), 1);

    servers.http().setFault("/api303/customer/add_mygroups", {demo::Fault::Failing, {}, "{}"});
    events.clear();
    service().addMyGroup(join);
    ASSERT_EVENTUALLY(!events.names().isEmpty());
    // Even a failing change sends no processing event, so HTTPError stands alone.
    EXPECT_EQ(events.names(), QStringList{"HTTPError"});
}

TEST_F(CustomerClientTest, SavesThePaymentMethodOnThePackageApi)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    util::Params method{{"payment_type_id", "1"}};
    events.clear();
    await(&CustomerServices::HTTPCompleted, [&] { service().savePaymentMethod(method); });
    EXPECT_EQ(events.names(), (QStringList{"HTTPProcessing", "HTTPCompleted"}));
    // This call goes to the package API under a path of its own, and completes with the general
    // HTTPCompleted.
    const auto sent = servers.http().receivedAt("/ApiPackage303/api/customer/save_payment_method");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).fields.value("payment_type_id"), "1");
}

TEST_F(CustomerClientTest, EveryLogoutForgetsEverythingOfTheCustomer)
{
    // Two ways to log out that must leave the same state: the service's own call, and setting the
    // customer to null.
    const std::function<void()> logouts[] = {[] { service().logout(); },
                                             [] { service().customer(nullptr); }}; // as screens log out
    for (const auto& logout : logouts) {
        logIn("viewer@zelvo.test", "zelvo-demo-1");
        // Fills everything that belongs to a customer, so that the empty values after the logout
        // are its doing.
        checkSubscription();
        util::Params params;
        await(&CustomerServices::HTTPCustomerHistoryCompleted, [&] { service().getCustomerHistoryList(params); });
        await(&CustomerServices::HTTPTransactionHistoryCompleted, [&] { service().getTransactionHistoryList(params); });
        await(&CustomerServices::HTTPSummaryTransactionCompleted, [&] { service().getSummaryTransactionList(params); });
        await(&CustomerServices::HTTPMyGroupListCompleted, [&] { service().getMyGroupList(params); });
        ASSERT_TRUE(service().currentSubscribed());
        ASSERT_FALSE(service().additionalParams().is_null());

        // The address of the list object is noted because a logout must empty the list that views
        // follow, not put another in its place.
        const CustomerServices::Entries* history = &service().customerHistoryList();
        events.clear();
        logout();
        logout(); // nobody logged in: nothing more to forget
        // Neither logout announces itself by a recorded event, so whoever shows this data must
        // look at the lists.
        EXPECT_TRUE(events.names().isEmpty());
        EXPECT_FALSE(service().customer());
        EXPECT_TRUE(service().customerHistoryList().empty());
        EXPECT_EQ(&service().customerHistoryList(), history);
        EXPECT_TRUE(service().transactionHistoryList().empty());
        EXPECT_TRUE(service().summaryTransactionList().empty());
        EXPECT_TRUE(service().myGroupList().empty());
        EXPECT_FALSE(service().currentSubscribed());
        EXPECT_TRUE(service().msisdn().isNull());
        EXPECT_TRUE(service().additionalParams().is_null());
    }

    // The next customer's payment no longer starts from the last one's parameters.
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    fetchPlans();
    // No subscription check has run for this customer, so the payment starts from null parameters.
    // `customer_products` and `msisdn` come with a subscription answer; finding either here would
    // mean that the previous customer's data had survived.
    json::Value& payment = planPayment(*service().paymentProviderList()->at(0), "P1D", "4111111111111111");
    EXPECT_FALSE(payment.contains("customer_products"));
    EXPECT_FALSE(payment.contains("msisdn"));
}
