// Chunk streams from a hostile peer, in two pieces, and everything that reads the messages they give: the
// chunk reader alone, and a session past its handshake with its own housekeeping.

#include "platform/rtmp/Aggregate.h"
#include "platform/rtmp/Chunks.h"
#include "platform/rtmp/Commands.h"
#include "platform/rtmp/Session.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype split = std::min<qsizetype>(data[0], bytes.size());
    rtmp::ChunkReader reader;
    reader.setChunkSize(1 + data[0] % 200);
    reader.feed(bytes.first(split));
    reader.feed(bytes.sliced(split));
    while (auto message = reader.next()) {
        (void)rtmp::splitAggregate(*message);
        (void)rtmp::parseCommand(*message);
        (void)rtmp::parseData(*message);
        (void)rtmp::parseUserControl(*message);
        (void)rtmp::controlValue(*message);
    }

    rtmp::Session session(rtmp::Session::Role::Server);
    session.receive(QByteArray(1, rtmp::Handshake::Version) + QByteArray(2 * rtmp::Handshake::PacketSize, '\0'));
    session.receive(bytes.first(split));
    session.receive(bytes.sliced(split));
    while (auto message = session.next())
        (void)rtmp::parseCommand(*message);
    (void)session.takeOutgoing();
    return 0;
}
