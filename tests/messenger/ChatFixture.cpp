#include "ChatFixture.h"

#include "messenger/config/APIService.h"
#include "messenger/models/chat/ChatMessageBodyModel.h"
#include "messenger/utils/HttpUtil.h"

namespace messenger::testing {

QString textBody(const QString& typed, const QString& id)
{
    ChatMessageBodyModel body;
    body.message_id(id);
    body.message_type(ChatMessageType::TEXT);
    body.text(ChatMessageBodyModel::encodeText(typed));
    return body.toXML();
}

QString typedText(const xmpp::Message& message)
{
    ChatMessageBodyModel body;
    // The result of setBody is not looked at: a missing or unreadable body sets no field, and the
    // caller sees a text that does not match.
    body.setBody(message.body.value_or(QString()));
    return body.decodedText();
}

QList<xmpp::Message> Peer::bodies() const
{
    QList<xmpp::Message> found;
    // Messages without a body, such as a group invitation, are passed over, and the order of
    // arrival is kept.
    for (const xmpp::Message& message : messages)
        if (message.body)
            found << message;
    return found;
}

void Chat::SetUp()
{
    QString why;
    ASSERT_TRUE(servers.startChat(&why)) << "Prosody cannot start: " << why.toStdString();
    for (const auto& [name, value] : servers.clientEnvironment())
        qputenv(name.constData(), value);
    // Comes after the variables are set, so that settings taken from the environment are those of
    // this run's servers.
    services::Config::reset();
}

// Turns the asynchronous reply into a return value by waiting until it has finished or failed. A
// failed request or an answer that is not JSON is reported as a test failure and gives an empty
// value. EXPECT is used because gtest's ASSERT macros cannot leave a function that returns a
// value.
json::Value Chat::call(bool post, const QString& path, const QString& me,
                       const QList<std::pair<QString, QString>>& fields)
{
    const QString url = APIService::SERVER_API_PATH() + path + me;
    http::Reply* reply = post ? HttpUtil::postHTTPRequest(url, fields) : HttpUtil::sendHttpRequest(url, fields);
    std::optional<json::Value> answer;
    bool ended = false;
    QObject::connect(reply, &http::Reply::finished, [&](const QByteArray& body) {
        answer = json::parse(body);
        ended = true;
    });
    QObject::connect(reply, &http::Reply::failed, [&] { ended = true; });
    EXPECT_TRUE(support::eventually([&] { return ended; }));
    EXPECT_TRUE(answer) << path.toStdString();
    return answer.value_or(json::Value());
}

void Chat::logInClient(const QString& email)
{
    model::Customer customer;
    customer.email(email);
    customer.customer_id("10001");
    core::UserActivity::getInstance().saveCustomer(&customer);
    bool done = false;
    QObject context;
    // Connected before doLogin, so the signal cannot be missed. The chat connection waits for it,
    // because reconnect() needs the account that this login stores.
    QObject::connect(&MirunUserManager::getInstance(), &MirunUserManager::onLoggedIn, &context, [&] { done = true; });
    MirunUserManager::getInstance().doLogin(email, password, "Ada", "Lovelace", "Ada L.");
    ASSERT_EVENTUALLY(done);
    connection().reconnect();
    ASSERT_EVENTUALLY(connection().isLoggedIn());
}

Chat::Account Chat::account(const QString& email)
{
    const json::Value answer =
        call(true, "users/authentication/zelvo", {},
             {{"user_email", email}, {"user_pass", password}, {"display_name", email.section('@', 0, 0)}});
    const json::Value* made = json::member(answer, "account");
    EXPECT_TRUE(made) << email.toStdString();
    // Callers recognise the failure by the empty id, as peer() does.
    if (!made)
        return {};
    return {json::toText(*json::member(*made, "account_id")),
            json::toText(*json::member(*made, "account_service_name"))};
}

Peer& Chat::peer(const QString& email)
{
    // Held through a pointer so that the returned reference and the lambdas below stay valid when
    // the vector grows.
    Peer& made = *peers.emplace_back(std::make_unique<Peer>());
    const Account created = account(email);
    if (created.id.isEmpty())
        return made;
    made.id = created.id;
    made.jid = created.jid;
    made.password = password;
    QObject::connect(&made.session, &xmpp::Session::messageReceived,
                     [&made](const xmpp::Message& message) { made.messages << message; });
    QObject::connect(&made.session, &xmpp::Session::presenceReceived,
                     [&made](const xmpp::Presence& presence) { made.presences << presence; });
    // The handlers above are in place before the login, so stanzas delivered straight after it are
    // recorded too.
    made.session.setServer(services::Config::CHAT_SERVER_HOST);
    made.session.login(made.jid, password, "peer");
    EXPECT_TRUE(support::eventually([&] { return made.session.isLoggedIn(); })) << email.toStdString();
    return made;
}

} // namespace messenger::testing
