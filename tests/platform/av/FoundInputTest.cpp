// Inputs that the fuzzers found harmful, replayed: each must decode to its end.

#include "fuzz/MediaDecoding.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(FoundInput, DecodesToTheEnd)
{
    const QDir found(QStringLiteral(ZELVO_FOUND_INPUTS));
    const QStringList inputs = found.entryList({"decoding-*"}, QDir::Files);
    // Without this, an empty or wrong directory would pass with nothing decoded.
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& name : inputs) {
        SCOPED_TRACE(name.toStdString());
        QFile input(found.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        // What the decoding returns does not matter: damaged input may well be refused. The test
        // is that the call comes back at all, for each file, without crashing or hanging.
        const QByteArray bytes = input.readAll();
        (void)fuzzing::decodeFramedTags(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size()));
    }
}

} // namespace
