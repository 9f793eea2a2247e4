// The messenger's store: opening a conversation among many others, and a burst of incoming messages.
#include "Figures.h"

#include "messenger/models/chat/ChatMessageBodyModel.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/Tables.h"

#include <cstdio>

namespace bench {
namespace {

using namespace messenger;

constexpr int conversationSize = 200;
constexpr int others = 100'000;
constexpr int burst = 1'000;
const QString room = "friend@zelvo.test";

// Rows stored so far by the two conversation benchmarks. The library may call a benchmark function
// several times while it looks for an iteration count, and this keeps the setup from running
// again.
int stored = 0;

/// A message as the chat connection stores it.
bool store(const QString& roomId, int id)
{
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
    // The timestamps rise with the id, one millisecond apart, so order by time and order by id
    // agree.
    row.set_timestamp(QString::number(1767000000000LL + id));
    row.set_chat_message_body(body.toXML());
    return row.save();
}

/// What opening a conversation does: its rows, each body read.
void openConversation(benchmark::State& state)
{
    for (auto _ : state) {
        const Rows rows = ChatMessageProxy::history(room).value_or(Rows{});
        for (const Row& row : rows) {
            ChatMessageBodyModel body;
            body.setBody(row.value("chat_message_body").toString());
            // Keeps the compiler from dropping the parsing, whose result is not used otherwise.
            benchmark::DoNotOptimize(body.message_id());
        }
        // A missing or surplus row would make the time meaningless, so the run is reported as an
        // error instead.
        if (rows.size() != conversationSize)
            state.SkipWithError("the conversation is not whole");
    }
}

void alone(benchmark::State& state)
{
    if (stored == 0) {
        Tables::openFor("bench");
        // One transaction for the whole setup, so that it does not pay for a commit per row.
        SqlDataManager::instance().doRawQuery("BEGIN");
        for (int i = 0; i < conversationSize; ++i)
            store(room, i);
        SqlDataManager::instance().doRawQuery("COMMIT");
        stored = conversationSize;
    }
    openConversation(state);
}

// Relies on alone() having run before: that opens the tables and stores the conversation, and only
// then does `stored` have the value that lets the other rows be added. The registration order
// below provides for this.
void amongOthers(benchmark::State& state)
{
    if (stored == conversationSize) {
        SqlDataManager::instance().doRawQuery("BEGIN");
        // 100,000 messages over 500 rooms make 200 each, the size of the measured conversation.
        // Their ids start at 200, after its last one.
        for (int i = 0; i < others; ++i)
            store(QString("other%1@zelvo.test").arg(i % 500), conversationSize + i);
        SqlDataManager::instance().doRawQuery("COMMIT");
        stored += others;
    }
    openConversation(state);
}

/// A burst as it arrives: every message its own statement, each on the disk before the next.
void incomingBurst(benchmark::State& state)
{
    Tables::openFor("bench");
    // Starts well above the other benchmarks' highest id, 100,199, so that no message id is used
    // twice.
    int next = 1'000'000;
    for (auto _ : state) {
        const QString burstRoom = QString("burst%1@zelvo.test").arg(next);
        for (int i = 0; i < burst; ++i)
            store(burstRoom, next + i);
        const Rows rows = ChatMessageProxy::history(burstRoom).value_or(Rows{});
        bool inOrder = rows.size() == burst;
        // Stops at the first row out of place; when the count is wrong, no row is looked at.
        for (int i = 0; inOrder && i < burst; ++i)
            inOrder = rows[i].value("chat_message_id").toInt() == next + i;
        if (!inOrder)
            state.SkipWithError("the burst was not stored whole and in order");
        // The next iteration gets fresh ids and, through them, a fresh room, so it never reads
        // back an earlier burst.
        next += burst;
    }
}

std::string milliseconds(const std::string& name)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", timeOf(name) / 1e6);
    return text;
}

} // namespace

void registerMessengerStore()
{
    // The order matters: the crowded case builds on the rows that the first one stores.
    benchmark::RegisterBenchmark("messenger/open_conversation_alone", alone)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("messenger/open_conversation_among_100000", amongOthers)
        ->Unit(benchmark::kMillisecond);
    // With the count fixed at 3, the library does not repeat the function to find one, which would
    // start again at the same ids and rooms.
    benchmark::RegisterBenchmark("messenger/store_burst_of_1000", incomingBurst)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // The figures are functions because no time is known yet at registration; they are to be
    // called after the runs. With 2 ms alone and 3 ms among the others, this one gives 1.50x, and
    // 0.00x when the base was not run.
    figures().push_back({"Open a conversation of 200 among 100,000 others, x alone",
                         [] {
                             const double alone = timeOf("messenger/open_conversation_alone");
                             char text[32];
                             std::snprintf(text, sizeof text, "%.2fx",
                                           alone > 0 ? timeOf("messenger/open_conversation_among_100000") / alone
                                                     : 0.0);
                             return std::string(text);
                         },
                         "at most 1.5x"});
    figures().push_back({"Open a conversation of 200 messages, alone",
                         [] { return milliseconds("messenger/open_conversation_alone"); }, "(the base of the above)"});
    figures().push_back({"Store a burst of 1,000 incoming messages",
                         [] { return milliseconds("messenger/store_burst_of_1000"); },
                         "all 1,000 stored, in order (checked)"});
}

} // namespace bench
