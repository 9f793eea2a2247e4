/*
 * Tests how RTMP messages are cut into chunks and put together again. The reader gets hand-written
 * chunks, whole and byte by byte, and has to deliver the expected messages or report failure. The
 * writer's output is checked for its choice of header and then fed to a reader. Both sides
 * remember the last header of each chunk stream, so the order of chunks within a table entry
 * matters.
 */
#include "platform/rtmp/Chunks.h"
#include "support/Testing.h"

using rtmp::ChunkReader;
using rtmp::ChunkWriter;
using rtmp::Message;

namespace rtmp {
// Lets GoogleTest show differing messages as fields and hex.
inline void PrintTo(const Message& m, std::ostream* out)
{
    *out << "{type " << int(m.type) << ", stream " << m.streamId << ", time " << m.timestamp << ", chunk stream "
         << m.chunkStream << ", " << m.payload.toHex(' ').toStdString() << "}";
}
} // namespace rtmp

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Takes the messages that are complete so far. It also stops when the reader has failed, so
// callers check failed separately.
std::vector<Message> readAll(ChunkReader& reader)
{
    std::vector<Message> messages;
    while (auto message = reader.next())
        messages.push_back(*message);
    return messages;
}

struct ReadCase {
    const char* what;
    quint32 chunkSize;
    QByteArray bytes;
    std::vector<Message> expected;
};

} // namespace

TEST(ChunkReader, ReassemblesMessagesFromEveryHeaderKind)
{
    // The top two bits of a chunk's first byte give the header kind and the low six the chunk
    // stream: 44 is type 1 on stream 4, c4 is type 3. Low bits of 0 or 1 announce a longer id
    // counted from 64, so 00 05 is 69. Steps add up: 100, then 0a gives 110, 05 gives 115, and the
    // type 3 repeats 05 for 120. A time field of ffffff means that the real value follows in four
    // bytes.
    const ReadCase cases[] = {
        {"type 0", 128, hex("03 000064 000003 14 01000000 616263"), {{20, 1, 100, "abc", 3}}},
        {"types 1, 2 and 3 step on from type 0",
         128,
         hex("04 000064 000001 08 01000000 aa"
             "44 00000a 000002 09 bbbb"
             "84 000005 cccc"
             "c4 dddd"),
         {{8, 1, 100, "\xaa", 4}, {9, 1, 110, "\xbb\xbb", 4}, {9, 1, 115, "\xcc\xcc", 4}, {9, 1, 120, "\xdd\xdd", 4}}},
        {"type 3 after type 0 repeats its time as the step",
         128,
         hex("05 000028 000001 12 00000000 01 c5 02"),
         {{18, 0, 40, "\x01", 5}, {18, 0, 80, "\x02", 5}}},
        {"a message over three chunks",
         4,
         hex("06 000001 00000a 08 02000000 00010203 c6 04050607 c6 0809"),
         {{8, 2, 1, hex("00010203040506070809"), 6}}},
        {"extended time, repeated in the continuation chunk",
         4,
         hex("07 ffffff 000006 09 01000000 01000000 00010203 c7 01000000 0405"),
         {{9, 1, 0x01000000, hex("000102030405"), 7}}},
        {"extended time, not repeated in the continuation chunk",
         4,
         hex("07 ffffff 000006 09 01000000 01000000 00010203 c7 0405"),
         {{9, 1, 0x01000000, hex("000102030405"), 7}}},
        {"extended step on a type 1 header and a type 3 that repeats it",
         128,
         hex("08 000000 000001 08 01000000 aa 48 ffffff 000001 08 01000000 bb c8 01000000 cc"),
         {{8, 1, 0, "\xaa", 8}, {8, 1, 0x01000000, "\xbb", 8}, {8, 1, 0x02000000, "\xcc", 8}}},
        {"interleaved chunk streams",
         2,
         hex("04 000000 000003 08 01000000 a1a2"
             "06 000000 000004 09 01000000 b1b2"
             "c4 a3"
             "c6 b3b4"),
         {{8, 1, 0, hex("a1a2a3"), 4}, {9, 1, 0, hex("b1b2b3b4"), 6}}},
        {"two- and three-byte chunk stream ids",
         128,
         hex("00 05 000000 000001 14 00000000 01 01 ff 00 000000 000001 14 00000000 02"),
         {{20, 0, 0, "\x01", 69}, {20, 0, 0, "\x02", 64 + 255}}},
        {"an empty message", 128, hex("03 000007 000000 14 00000000"), {{20, 0, 7, "", 3}}},
    };
    for (const auto& [what, chunkSize, bytes, expected] : cases) {
        ChunkReader whole;
        whole.setChunkSize(chunkSize);
        whole.feed(bytes);
        EXPECT_EQ(readAll(whole), expected) << what;

        // Input may break off anywhere, even inside a header, and the result must not depend on
        // where.
        ChunkReader byByte;
        byByte.setChunkSize(chunkSize);
        for (char byte : bytes)
            byByte.feed(QByteArrayView(&byte, 1));
        EXPECT_EQ(readAll(byByte), expected) << what << ", a byte at a time";
        EXPECT_FALSE(byByte.failed()) << what;
    }
}

TEST(ChunkReader, FailsOnBrokenHeadersAndChunkSizesAndDropsAnAbortedMessage)
{
    // In order: a type 1 and a type 3 header on streams that have no earlier header to build on, a
    // new message header while three bytes of the last message are outstanding, and a control
    // message that sets the chunk size to zero.
    const std::pair<quint32, const char*> cases[] = {
        {128, "44 000000 000001 08 aa"},
        {128, "c9 aa"},
        {1, "04 000000 000004 08 01000000 aa 04 000000 000001 08 01000000 bb"},
        {128, "02 000000 000004 01 00000000 00000000"},
    };
    for (const auto& [chunkSize, bytes] : cases) {
        ChunkReader reader;
        reader.setChunkSize(chunkSize);
        reader.feed(hex(bytes));
        // next was not called, so feeding alone has to notice the error.
        EXPECT_TRUE(reader.failed()) << bytes;
    }

    ChunkReader reader;
    reader.setChunkSize(2);
    reader.feed(hex("04 000000 000004 08 01000000 a1a2"));
    // Drops the two bytes held for stream 4. Without this, the full header that follows would
    // arrive in the middle of a message and fail, as in the third case above.
    reader.abort(4);
    reader.feed(hex("04 000009 000001 08 01000000 b1"));
    EXPECT_EQ(readAll(reader), (std::vector<Message>{{8, 1, 9, "\xb1", 4}}));
}

TEST(ChunkReader, NeverHoldsMoreThanHasArrived)
{
    // A header that announces a 16 MB message, with only its first bytes sent.
    ChunkReader reader;
    reader.setChunkSize(rtmp::MaxChunkSize);
    reader.feed(hex("04 000000 ffffff 08 01000000 aabb"));
    // A message still under way is not an error: the reader has nothing to give and waits for
    // more.
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.failed());
}

TEST(ChunkWriter, ChoosesTheSmallestHeaderAndReadsBackWhatItWrote)
{
    ChunkWriter writer;
    QByteArray bytes;
    const std::vector<Message> messages = {
        {8, 1, 0, "ab", 4},          {8, 1, 20, "cd", 4},
        {8, 1, 40, "ef", 4},         {8, 1, 50, "gh", 4},
        {9, 1, 50, "ijk", 4},        {9, 2, 50, "lmn", 4},
        {9, 2, 0x01000000, "op", 4}, {9, 2, 0x02000010, "q", 4},
        {9, 2, 10, "rs", 4},         {20, 0, 0, QByteArray(300, 'x'), 3},
    };
    std::vector<int> formats;
    for (const auto& message : messages) {
        const auto start = bytes.size();
        writer.write(bytes, message);
        // Goes through uchar because a plain char may be signed, and c4 shifted right would then
        // give -1 instead of 3.
        formats.push_back(uchar(bytes[start]) >> 6);
    }
    // The first message needs a full header. The second changes just the time, giving 2, and the
    // third repeats the step of 20, giving 3. A step of 10 gives 2 again, a new type and length
    // give 1, and a new message stream gives 0. The next two change length and time, giving 1
    // each. Time running backwards cannot be a step, so it takes 0, as does the first message on
    // chunk stream 3.
    EXPECT_EQ(formats, (std::vector<int>{0, 2, 3, 2, 1, 0, 1, 1, 0, 0}));

    ChunkReader reader;
    reader.feed(bytes);
    EXPECT_EQ(readAll(reader), messages);
    EXPECT_FALSE(reader.failed());

    ChunkWriter small;
    QByteArray smallBytes;
    small.setChunkSize(4);
    small.write(smallBytes, {8, 1, 0x01000000, hex("0001020304"), 6});
    // The time does not fit three bytes, so the field holds ffffff and the real value follows,
    // repeated after the c6 that starts the second chunk.
    EXPECT_EQ(smallBytes, hex("06 ffffff 000005 08 01000000 01000000 00010203 c6 01000000 04"));
}
