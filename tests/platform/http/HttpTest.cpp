/*
 * Runs the shared HTTP client against demo servers living in the same process, covering form
 * posts, refused addresses, redirects and time limits. A test registers handlers or faults on a
 * server, sends a request and gives the reply to wait, which turns the finished and failed signals
 * into one Outcome. The client's general time limit comes from an environment variable, so the
 * tests that need another limit hold a TimeLimit object while they send.
 */
#include "platform/http/Http.h"
#include "demo/HttpServer.h"
#include "support/Testing.h"

using http::Client;

namespace {

// A status of -1 means no failure was reported. The tests below expect 0 for a failure without an
// HTTP answer, so the two must stay distinct.
struct Outcome {
    QByteArray body;
    QString error;
    int status = -1;
    bool done = false;
};

// Connects after get or post has returned, so it depends on the reply signalling later, from the
// event loop, even for an address refused at once.
Outcome wait(http::Reply* reply)
{
    Outcome outcome;
    QObject::connect(reply, &http::Reply::finished, [&](const QByteArray& body) {
        outcome.body = body;
        outcome.done = true;
    });
    QObject::connect(reply, &http::Reply::failed, [&](const QString& error, int status) {
        outcome.error = error;
        outcome.status = status;
        outcome.done = true;
    });
    EXPECT_TRUE(support::eventually([&] { return outcome.done; }));
    return outcome;
}

} // namespace

TEST(Http, PostsFormFieldsAndReportsFailureStatus)
{
    demo::HttpServer server;
    server.handle("/echo", [](const demo::Received& got) { return demo::Answer{got.fields.value("name").toUtf8()}; });
    // The blank, '&', '=' and '+' have meanings of their own in a form body and the first
    // character is not ASCII, so an equal echo shows that the value was escaped and read back
    // whole.
    const Outcome echoed =
        wait(Client::instance().post({QUrl(server.address() + "/echo")}, {{"name", QString::fromUtf8("中 & =+")}}));
    EXPECT_EQ(echoed.body, QString::fromUtf8("中 & =+").toUtf8());

    server.setFault("/echo", {demo::Fault::Failing});
    const Outcome failed = wait(Client::instance().post({QUrl(server.address() + "/echo")}, {}));
    EXPECT_EQ(failed.status, 500);
}

TEST(Http, OpensOnlyHttpAddresses)
{
    // The last address has the right scheme but no host, and is refused like the others.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "data:text/plain,hi", "http://"})
        EXPECT_EQ(wait(Client::instance().get({QUrl(address)})).status, 0) << address;
}

TEST(Http, CredentialStaysWithItsHostAcrossRedirects)
{
    demo::HttpServer origin, other;
    other.handle("/there", [](const demo::Received& got) { return demo::Answer{got.headers.value("authorization")}; });
    const auto redirectTo = [](const QString& target) {
        // The target is captured by value because the handler runs long after redirectTo has
        // returned.
        return [target](const demo::Received&) {
            demo::Answer answer{"", 302};
            answer.location = target.toUtf8();
            return answer;
        };
    };
    origin.handle("/same", redirectTo(origin.address() + "/echo"));
    origin.handle("/echo", [](const demo::Received& got) { return demo::Answer{got.headers.value("authorization")}; });
    origin.handle("/cross", redirectTo(other.address() + "/there"));

    const http::Request same{QUrl(origin.address() + "/same"), {{"Authorization", "Basic c2VjcmV0"}}};
    // Both targets answer with the authorization header they received: the same host gets it
    // again, and the empty body below shows that the other server got none.
    EXPECT_EQ(wait(Client::instance().get(same)).body, "Basic c2VjcmV0");
    const http::Request cross{QUrl(origin.address() + "/cross"), {{"Authorization", "Basic c2VjcmV0"}}};
    EXPECT_EQ(wait(Client::instance().get(cross)).body, "");

    origin.handle("/file", redirectTo("file:///etc/passwd"));
    // The redirect is not followed, and its own status is reported as the failure.
    EXPECT_EQ(wait(Client::instance().get({QUrl(origin.address() + "/file")})).status, 302);
}

namespace {

/// Sets the time limit setting for one test.
class TimeLimit {
public:
    explicit TimeLimit(const QByteArray& seconds) { qputenv("ZELVO_HTTP_TIME_LIMIT", seconds); }
    // Clears the variable instead of restoring an earlier value, so two of these must not overlap.
    ~TimeLimit() { qunsetenv("ZELVO_HTTP_TIME_LIMIT"); }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;
};

} // namespace

TEST(Http, AServerThatNeverAnswersFailsAtTheTimeLimit)
{
    demo::HttpServer server;
    server.handle("/late", [](const demo::Received&) { return demo::Answer{"in time"}; });
    const TimeLimit limit("0.3");
    // The setting is in seconds and may have a fraction: "0.3" becomes 300 ms.
    EXPECT_EQ(Client::timeLimit(), 300ms);

    server.setFault("/never", {demo::Fault::Silent});
    const Outcome silent = wait(Client::instance().post({QUrl(server.address() + "/never")}, {{"a", "b"}}));
    EXPECT_EQ(silent.status, 0);
    EXPECT_EQ(silent.error, "no answer within 300 ms");

    // An answer that comes within the limit is taken as usual.
    server.setFault("/late", {demo::Fault::Late, 100ms, {}});
    EXPECT_EQ(wait(Client::instance().get({QUrl(server.address() + "/late")})).body, "in time");
}

TEST(Http, ARequestOfItsOwnTimeLimitKeepsItInPlaceOfTheClients)
{
    demo::HttpServer server;
    server.handle("/late", [](const demo::Received&) { return demo::Answer{"in time"}; });
    // 400 ms lies past the client's limit of 200 ms but within the request's 2 s, so the answer
    // arrives only if the request's limit wins. The second request goes the other way: its 100 ms
    // is shorter than 200 ms, and the error text tells which one applied.
    server.setFault("/late", {demo::Fault::Late, 400ms, {}});
    server.setFault("/never", {demo::Fault::Silent});
    const TimeLimit limit("0.2");

    http::Request patient{QUrl(server.address() + "/late")};
    patient.timeLimit = 2s;
    EXPECT_EQ(wait(Client::instance().get(patient)).body, "in time");
    http::Request brief{QUrl(server.address() + "/never")};
    brief.timeLimit = 100ms;
    EXPECT_EQ(wait(Client::instance().post(brief, {})).error, "no answer within 100 ms");
}

TEST(Http, TheTimeLimitSettingFallsBackToItsDefault)
{
    // Empty, not a number, zero, negative, and a number far too large for a duration.
    for (const char* value : {"", "soon", "0", "-5", "1e30"}) {
        const TimeLimit limit(value);
        EXPECT_EQ(Client::timeLimit(), Client::DefaultTimeLimit) << value;
    }
    const TimeLimit limit("90");
    EXPECT_EQ(Client::timeLimit(), 90s);
}
