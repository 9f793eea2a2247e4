#pragma once

#include <QByteArrayView>
#include <QList>

namespace xmpp {

/// Watches the bytes of an incoming stream for what would exhaust the XML parser: elements nested too deeply (it
/// recurses) and stanzas too large (it holds them whole). The server may be hostile; this is cheaper than parsing.
class StreamLimits {
public:
    /// Counting the stream's own element.
    static constexpr int MaximumDepth = 48;
    static constexpr qsizetype MaximumStanza = 1024 * 1024;

    /// Takes the next bytes; false once the stream has gone beyond a limit, and from then on. `ends`, when given,
    /// receives the offset just past each element that ends directly inside the stream's own (each stanza).
    bool accept(QByteArrayView data, QList<qsizetype>* ends = nullptr);

private:
    enum class State { Text, TagStart, Opening, Quoted, Closing, Declaration };

    void opened();

    State state_ = State::Text;
    char quote_ = 0;
    bool slash_ = false;
    bool naming_ = false;
    QByteArray name_;
    int depth_ = 0;
    qsizetype stanzaBytes_ = 0;
    bool exceeded_ = false;
};

} // namespace xmpp
