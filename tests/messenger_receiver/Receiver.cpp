// A messenger client without screens, for tests that must end it as a crash would: it logs in with the e-mail and
// password it is given and prints a line for each step, "announced" and the message id for every message the
// moment it is announced.
#include "messenger/manager/ConnectionManager.h"
#include "messenger/manager/MirunUserManager.h"
#include "services/Config.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: messenger_receiver EMAIL PASSWORD\n");
        return 2;
    }
    services::Config::reset();
    auto& account = messenger::MirunUserManager::getInstance();
    auto& connection = messenger::ConnectionManager::getInstance();
    QObject::connect(&account, &messenger::MirunUserManager::onLoggedIn, [&] { connection.reconnect(); });
    QObject::connect(&account, &messenger::MirunUserManager::onLogedInFailed,
                     [](const messenger::MirunLoginEvent& event) {
                         say("failed " + event.message);
                         QCoreApplication::exit(1);
                     });
    QObject::connect(&connection.session(), &xmpp::Session::loggedIn, [] { say("ready"); });
    QObject::connect(
        &connection, &messenger::ConnectionManager::onNewMessage,
        [](const messenger::ChatMessageEvent& event) { say("announced " + event.chatMessageBody->message_id()); });
    account.doLogin(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), "Receiver");
    return QCoreApplication::exec();
}
