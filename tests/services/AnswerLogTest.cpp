/*
 * Makes five service requests whose answers hold secrets and checks that the debug log shows the
 * answers but not the secrets. For each case the test server is given the answer first, then the
 * call is made and its mark awaited in the log. The secrets are looked for after the last case.
 */
#include "services/AppsServices.h"
#include "services/ProductServices.h"
#include "services/VodServices.h"
#include "support/LogCapture.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

#include <functional>

namespace {

using AnswerLogTest = support::ServiceClientTest;

struct LoggedAnswer {
    const char* path;
    std::function<void()> ask;
};

} // namespace

// Every service writes its answers to the debug log; a server that puts a token or a password in one does not
// get it written there.
TEST_F(AnswerLogTest, AnswersAreLoggedWithoutTheirTokensAndPasswords)
{
    // Capturing starts before the first request, so no logged answer is missed.
    const support::LogCapture log;
    const LoggedAnswer cases[] = {
        {"/global/apps/auth",
         [] {
             services::AppsServices::getInstance().auth({{"apps_id", "a"}, {"version", "1"}, {"mobile_id", ""}});
         }},
        {"/api303/vod/content_detail",
         [] {
             services::VodServices::getInstance().getVodContentDetail({{"content_id", "7"}});
         }},
        {"/api303/vod/content_comment_list",
         [] {
             services::VodServices::getInstance().getCommentList({{"content_id", "7"}});
         }},
        {"/api303/product/product_list",
         [] {
             services::ProductServices::getInstance().getProductList(util::Params{{"page", "0"}});
         }},
        {"/api303/product/comment_save",
         [] {
             services::ProductServices::getInstance().addComment({{"product_id", "7"}});
         }},
    };
    for (const LoggedAnswer& answer : cases) {
        // The mark, such as `logged-/api303/vod/content_detail`, proves that this answer was
        // logged. Without it an empty log would pass the search for secrets.
        const QString marker = QString("logged-%1").arg(answer.path);
        // Secrets sit at the top level and inside `data`, so hiding the outer keys alone is not
        // enough.
        const QByteArray body = QString(R"({"status": 1, "title": "%1", "api_token": "t0k3n-apps",)"
                                        R"( "data": {"password": "pa55-echo", "session_token": "t0k3n-nested"}})")
                                    .arg(marker)
                                    .toUtf8();
        servers.http().setFault(answer.path, {demo::Fault::Wrong, {}, body});
        answer.ask();
        ASSERT_EVENTUALLY(log.text().contains(marker)) << answer.path;
    }
    for (const char* secret : {"t0k3n-apps", "pa55-echo", "t0k3n-nested"})
        EXPECT_FALSE(log.text().contains(secret)) << secret;
}
