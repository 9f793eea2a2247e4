/*
 * Calls `auth` on the application service against the test server and checks the record, the
 * default channel and the events that come of it. The fixture's `start` sends one request and
 * waits for its completion, and `answerWith` chooses the answer beforehand. The service is a
 * shared instance that keeps its record between calls, so what an earlier answer left shapes the
 * next request and its result.
 */
#include "services/AppsServices.h"
#include "core/UserActivity.h"
#include "demo/Servers.h"
#include "manager/LanguageManager.h"
#include "services/Config.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

using services::AppsServices;

namespace {

class AppsServicesTest : public support::ServiceClientTest {
protected:
    void start(util::Params params = {{"apps_id", "com.norvane.zelvo.kestrum"}, {"version", "1.0"}, {"mobile_id", ""}})
    {
        // The spy must exist before the call to count its completion. A refusal with status 0
        // completes too; a malformed or failed answer does not, so tests of those call `auth`
        // themselves.
        QSignalSpy completed(&AppsServices::getInstance(), &AppsServices::HTTPCompleted);
        AppsServices::getInstance().auth(std::move(params));
        ASSERT_EVENTUALLY(completed.size() == 1);
    }

    void answerWith(const char* body) { servers.http().setFault("/global/apps/auth", {demo::Fault::Wrong, {}, body}); }
};

} // namespace

TEST_F(AppsServicesTest, KeepsTheRecordAndTheFirstDefaultChannel)
{
    start();
    const auto& apps = AppsServices::getInstance().apps();
    ASSERT_TRUE(apps);
    EXPECT_EQ(apps->status(), 1);
    EXPECT_EQ(apps->channelCategoryList()->size(), 4);
    EXPECT_EQ(AppsServices::getInstance().defChannel()->channel_id(), "101");

    // The first call sends the caller's ids; later ones the record's.
    const auto first = servers.http().receivedAt("apps/auth").at(0).fields;
    EXPECT_EQ(first.value("mobile_id"), "");
    EXPECT_EQ(first.value("screen_size"), "0x0");
    EXPECT_EQ(first.value("customer_id"), "-2");
    EXPECT_EQ(first.value("lang"), "en_US");
    EXPECT_EQ(first.keys().size(), 9);

    // Copied now because the next answer replaces the record. The caller's "stored" must lose to
    // this id, and channel 101 must stay the default although the new answer lists 900.
    const QString issued = apps->mobile_id();
    answerWith(R"({"status": 1, "mobile_id": "m2", "category_list": [
        {"show_tab_menu": 1, "channel_list": [{"channel_id": "900"}]}]})");
    start({{"mobile_id", "stored"}});
    EXPECT_EQ(servers.http().receivedAt("apps/auth").at(1).fields.value("mobile_id"), issued);
    EXPECT_EQ(AppsServices::getInstance().defChannel()->channel_id(), "101");
    EXPECT_EQ(AppsServices::getInstance().apps()->mobile_id(), "m2");
}

TEST_F(AppsServicesTest, TheScheduleTabPicturesOfTheStandInsSpeakTheAskedLanguage)
{
    // The tabs show their pictures alone, so the words drawn on them are all the viewer reads.
    const auto drawnWords = [this] {
        QStringList words;
        // Each thumbnail address names a picture in its `id` query item, and the server's library
        // gives the title drawn on it.
        for (const auto& type : *AppsServices::getInstance().apps()->scheduleTypeList()) {
            const QUrlQuery query(QUrl(type->thumbnail()));
            words << servers.library().picture(query.queryItemValue("id", QUrl::FullyDecoded)).title;
        }
        return words;
    };
    start();
    EXPECT_EQ(drawnWords(), (QStringList{"Today", "Tomorrow"}));
    manager::LanguageManager::instance().saveLanguage(manager::Language{QString::fromUtf8("中文"), "zh_CN"});
    // The tabs come with the answer, so a second request is needed to get them in the new
    // language.
    start();
    EXPECT_EQ(drawnWords(), (QStringList{QString::fromUtf8("今天"), QString::fromUtf8("明天")}));
}

TEST_F(AppsServicesTest, DefaultChannelIsTheFirstWithAnIdInAKeptCategory)
{
    // The first category is dropped for its `show_tab_menu` of 0, and channel 1 with it. The
    // second lacks the key and is kept, so the choice falls on channel 3 and one category remains.
    answerWith(R"({"status": 1, "category_list": [
        {"show_tab_menu": 0, "channel_list": [{"channel_id": "1"}]},
        {"channel_list": [{"channel_id": ""}, {"channel_id": "3", "alias": "Three"}]}]})");
    start();
    EXPECT_EQ(AppsServices::getInstance().defChannel()->channel_id(), "3");
    EXPECT_EQ(AppsServices::getInstance().apps()->channelCategoryList()->size(), 1);
    // The answer names no sizes, so these are the defaults.
    EXPECT_EQ(AppsServices::getInstance().apps()->icon_size(), 60);
    EXPECT_EQ(AppsServices::getInstance().apps()->font_size(), 18);
}

TEST_F(AppsServicesTest, RefusalKeepsItsMessageAndNoLists)
{
    answerWith(R"({"status": 0, "message": "Closed for maintenance"})");
    start();
    const auto& apps = AppsServices::getInstance().apps();
    EXPECT_EQ(apps->message(), "Closed for maintenance");
    // A refused answer leaves this list null, not empty.
    EXPECT_EQ(apps->channelCategoryList(), nullptr);
    EXPECT_FALSE(AppsServices::getInstance().defChannel());
}

TEST_F(AppsServicesTest, MalformedAnswerIsDroppedAndFailureReported)
{
    start();
    const auto before = AppsServices::getInstance().apps();
    QSignalSpy completed(&AppsServices::getInstance(), &AppsServices::HTTPCompleted);
    QSignalSpy failed(&AppsServices::getInstance(), &AppsServices::HTTPError);

    answerWith(R"({"status": 0} trailing)");
    AppsServices::getInstance().auth({});
    // The malformed answer brings no completion to wait for, so the request's arrival at the
    // server is awaited and the pending events are then processed.
    ASSERT_EVENTUALLY(servers.http().receivedAt("apps/auth").size() == 2);
    support::processEvents();
    servers.http().setFault("/global/apps/auth", {demo::Fault::Failing, {}, "oops"});
    AppsServices::getInstance().auth({});
    ASSERT_EVENTUALLY(failed.size() == 1);
    EXPECT_EQ(servers.http().receivedAt("apps/auth").size(), 3);
    EXPECT_EQ(completed.size(), 0);
    EXPECT_EQ(AppsServices::getInstance().apps(), before);
}

TEST_F(AppsServicesTest, CommonParametersReplaceTheCallersAndFollowTheStore)
{
    auto customer = model::make<model::Customer>();
    customer->customer_id("c-17");
    core::UserActivity::getInstance().saveCustomer(customer.get());
    core::UserActivity::getInstance().saveLowPower(1);

    util::Params params{{"customer_id", ""}, {"device_id", "9"}};
    util::HttpUtil::writeCommonParameters(params);
    EXPECT_EQ(params.value("customer_id"), "c-17");
    EXPECT_EQ(params.value("device_id"), "2"); // an Android device in low-power mode
    EXPECT_EQ(params.value("latitude"), "0");
    EXPECT_FALSE(params.contains("apps_id"));

    // The same parameters are used again, so this shows "c-17" being overwritten, not just a gap
    // being filled.
    core::UserActivity::getInstance().saveCustomer(nullptr);
    util::HttpUtil::writeCommonParameters(params);
    EXPECT_EQ(params.value("customer_id"), "-2");
}
