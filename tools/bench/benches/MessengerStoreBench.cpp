// The messenger's store: opening a conversation among many others, and a burst of incoming messages.
#include "bench/Bench.h"
#include "messenger/models/chat/ChatMessageBodyModel.h"
#include "messenger/proxy/core/SqlDataManager.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/Tables.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

using namespace messenger;

// Also the row count that openConversation demands: any other number of rows makes it return -1
// instead of a time.
constexpr int ConversationSize = 200;
// The benchmark spreads these over 500 rooms, 100,000 / 500 = 200 messages each, so every other
// conversation is as long as the measured one.
constexpr int Others = 100'000;
constexpr int Burst = 1'000;
const QString Room = "friend@zelvo.test";

/// A message as the chat connection stores it.
bool store(const QString& roomId, int id)
{
    // The id serves as message id, as part of the text and as offset of the timestamp, so a higher
    // id is also a later message.
    ChatMessageBodyModel body;
    body.message_id(QString::number(id));
    body.message_type(ChatMessageType::TEXT);
    body.text(ChatMessageBodyModel::encodeText(QString("message number %1").arg(id)));
    ChatMessageProxy row;
    row.set_chat_room_id(roomId);
    row.set_chat_message_id(QString::number(id));
    row.set_chat_type(ChatMessageType::TEXT);
    row.set_account_id("7");
    row.set_account_name("7");
    row.set_timestamp(QString::number(1767000000000LL + id));
    row.set_chat_message_body(body.toXML());
    return row.save();
}

// One transaction around all rows spares the fill a commit per message. `room` gets the index from
// 0, while the ids start at `from`, so successive calls can keep their ids apart.
void storeMany(const std::function<QString(int)>& room, int from, int count)
{
    SqlDataManager::instance().doRawQuery("BEGIN");
    for (int i = 0; i < count; ++i)
        store(room(i), from + i);
    SqlDataManager::instance().doRawQuery("COMMIT");
}

/// Milliseconds to open the conversation as the conversation screen does: its rows, each body read; the median of
/// a few openings.
double openConversation()
{
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer clock;
        clock.start();
        // A failed query becomes an empty list, which the size check below turns into -1.
        const Rows rows = ChatMessageProxy::history(Room).value_or(Rows{});
        for (const Row& row : rows) {
            ChatMessageBodyModel body;
            body.setBody(row.value("chat_message_body").toString());
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        // Checked after the clock is read, so the check costs nothing in the figure.
        if (rows.size() != ConversationSize)
            return -1;
    }
    return bench::median(times);
}

ZELVO_BENCH("messenger", [] {
    const QTemporaryDir home;
    // Set before the tables are opened, so that the store lands in the temporary folder.
    qputenv("ZELVO_HOME", home.path().toUtf8());
    Tables::openFor("bench");

    storeMany([](int) { return Room; }, 0, ConversationSize);
    const double alone = openConversation();
    // Ids 200 to 100,199, following the 0 to 199 of the measured room; the burst starts at
    // 2,000,000, clear of both.
    storeMany([](int i) { return QString("other%1@zelvo.test").arg(i % 500); }, ConversationSize, Others);
    const double among = openConversation();
    bench::report("messenger", QString("open a conversation of 200 among 100,000 others: %1 ms; alone: %2 ms; "
                                       "ratio %3 (limit 1.5)")
                                   .arg(among, 0, 'f', 2)
                                   .arg(alone, 0, 'f', 2)
                                   .arg(alone > 0 ? among / alone : 0, 0, 'f', 2));

    // A burst as it arrives: every message its own statement, each on the disk before the next.
    const QString burstRoom = "burst@zelvo.test";
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Burst; ++i)
        store(burstRoom, 2'000'000 + i);
    // Taken before the rows are read back, so the figure holds the storing alone.
    const double burstMs = clock.nsecsElapsed() / 1e6;
    const Rows rows = ChatMessageProxy::history(burstRoom).value_or(Rows{});
    // A wrong row count ends the check here, which keeps rows[i] below within range.
    bool inOrder = rows.size() == Burst;
    for (int i = 0; inOrder && i < Burst; ++i)
        inOrder = rows[i].value("chat_message_id").toInt() == 2'000'000 + i;
    bench::report("messenger", QString("a burst of 1,000 incoming messages: %1 ms, %2")
                                   .arg(burstMs, 0, 'f', 0)
                                   .arg(inOrder ? "all stored, in order" : "NOT all stored in order"));
    // The folder goes with `home` at the end of this function, so the variable must not go on
    // naming it.
    qunsetenv("ZELVO_HOME");
});

} // namespace
