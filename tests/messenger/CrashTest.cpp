/*
 * Runs a receiver in a process of its own, floods it with chat messages and kills it midway with
 * SIGKILL, which a process cannot catch. The receiver's printed lines say which messages it
 * announced, and its database file, opened only once the process is gone, says which it kept. The
 * test holds when the announced ids are a subset of the stored ones.
 */
#include "ChatFixture.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>

using messenger::testing::Chat;

namespace {

QString bodyWithId(int id)
{
    messenger::ChatMessageBodyModel body;
    body.message_id(QString::number(id));
    body.message_type(messenger::ChatMessageType::TEXT);
    body.text(messenger::ChatMessageBodyModel::encodeText(QString("message %1").arg(id)));
    return body.toXML();
}

/// The stanza ids stored in a messenger database file.
QSet<QString> storedIds(const QString& file)
{
    QSet<QString> ids;
    {
        // The inner scope destroys the query and the database handle first, since removeDatabase
        // expects no open use of the connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "after-the-crash");
        database.setDatabaseName(file);
        EXPECT_TRUE(database.open());
        QSqlQuery query("SELECT chat_message_id FROM ChatMessages", database);
        while (query.next())
            ids.insert(query.value(0).toString());
    }
    QSqlDatabase::removeDatabase("after-the-crash");
    return ids;
}

TEST_F(Chat, EveryAnnouncedMessageIsInTheStoreAfterTheProcessIsKilled)
{
    QTemporaryDir home;
    QProcess receiver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZELVO_HOME", home.path());
    receiver.setProcessEnvironment(environment);
    QStringList lines;
    QObject::connect(&receiver, &QProcess::readyReadStandardOutput, [&] {
        while (receiver.canReadLine())
            lines << QString::fromUtf8(receiver.readLine()).trimmed();
    });
    receiver.start(QCoreApplication::applicationDirPath() + "/../messenger_receiver", {"rita@example.test", password});
    ASSERT_TRUE(receiver.waitForStarted()) << receiver.errorString().toStdString();
    ASSERT_EVENTUALLY(lines.contains("ready")) << lines.join('\n').toStdString();

    messenger::testing::Peer& bob = peer("bob@example.test");
    const QString rita = servers.messenger().accountByEmail("rita@example.test")->id + "@zelvo.test";
    constexpr int sent = 2000;
    for (int i = 0; i < sent; ++i)
        bob.session.sendMessage(rita, xmpp::Message::Type::Chat, bodyWithId(i), QString::number(i));
    // Killing after 50 of 2000 aims to stop the receiver while it is still taking messages in.
    ASSERT_EVENTUALLY(lines.filter("announced ").size() >= 50);
    ::kill(static_cast<pid_t>(receiver.processId()), SIGKILL);
    ASSERT_TRUE(receiver.waitForFinished());
    // Output written just before the kill may still be unread here.
    lines << QString::fromUtf8(receiver.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    const QSet<QString> stored = storedIds(home.filePath("documents/zelvo.db"));
    int announced = 0;
    for (const QString& line : lines)
        if (line.startsWith("announced ")) {
            ++announced;
            // "announced " is 10 characters, so "announced 37" leaves the id "37".
            EXPECT_TRUE(stored.contains(line.mid(10))) << line.toStdString();
        }
    EXPECT_GE(announced, 50);
    // More stored than announced is fine, as the kill may fall between the two steps.
    EXPECT_EQ(stored.size() >= announced, true) << stored.size() << " stored, " << announced << " announced";
}

} // namespace
