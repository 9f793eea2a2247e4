#include "core/UserActivity.h"
#include "services/Config.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"
#include "util/HttpUtil.h"

namespace {

/// The stand-in public chat, spoken to by the request convention as the chat views speak to it.
class PublicChatServiceTest : public support::ServiceClientTest {
protected:
    // Waits until the reply has finished, since the handler writes into a local of this call. When
    // no answer comes in time, the expectation fails and a null JSON value is returned.
    json::Value post(const char* path, util::Params params)
    {
        http::Reply* reply = util::HttpUtil::sendHttpRequest(services::Config::CHAT_PATH + path, params);
        std::optional<json::Value> answer;
        QObject::connect(reply, &http::Reply::finished,
                         [&](const QByteArray& body) { answer = util::HttpUtil::responseJSON(body); });
        EXPECT_TRUE(support::eventually([&] { return answer.has_value(); }));
        return answer.value_or(json::Value());
    }
};

} // namespace

TEST_F(PublicChatServiceTest, KeepsLinesPostedAfterTheServerTime)
{
    // The starting mark comes from the server's clock, so the comparison with chat dates does not
    // depend on a clock in the test.
    const json::Value time = post("/api/chat/getTime", {});
    const QString since = json::toText(time["serverTime"]);
    ASSERT_FALSE(since.isEmpty());
    EXPECT_TRUE(post("/api/chat/listChat", {{"session_id", "101"}, {"chat_date", since}})["list"].empty());
    // An empty date sets no lower bound: the three lines already in channel 101 come back, while
    // the same request with the mark returns none.
    EXPECT_EQ(post("/api/chat/listChat", {{"session_id", "101"}, {"chat_date", ""}})["list"].size(), 3);

    // Nobody logged in: refused and not kept.
    EXPECT_EQ(post("/api/chat/addChat", {{"session_id", "101"}, {"message", "hi"}})["rcode"], "FAILED");

    // The saved customer has the same id that the posts below send as account_id.
    auto customer = model::make<model::Customer>();
    customer->customer_id("c-17");
    core::UserActivity::getInstance().saveCustomer(customer.get());
    for (const char* message : {"Great match", "What a save!"})
        EXPECT_EQ(
            post("/api/chat/addChat", {{"session_id", "101"}, {"account_id", "c-17"}, {"message", message}})["rcode"],
            "SUCCESS");
    const json::Value lines = post("/api/chat/listChat", {{"session_id", "101"}, {"chat_date", since}})["list"];
    // Exactly two: had the refused "hi" been kept, it would be listed after the mark as a third
    // line.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["message"], "Great match");
    EXPECT_EQ(lines[1]["message"], "What a save!");
    // The dates are compared as text, so their format must sort in time order, and two lines
    // posted in a row must still get different dates.
    EXPECT_LT(lines[0]["chat_date"].get<std::string>(), lines[1]["chat_date"].get<std::string>());
    EXPECT_EQ(lines[0]["channel_name"], "Harbour News 24");
    // From the last line on, nothing more; another channel has none of them.
    EXPECT_TRUE(
        post("/api/chat/listChat", {{"session_id", "101"}, {"chat_date", json::toText(lines[1]["chat_date"])}})["list"]
            .empty());
    EXPECT_TRUE(post("/api/chat/listChat", {{"session_id", "102"}, {"chat_date", since}})["list"].empty());
}
