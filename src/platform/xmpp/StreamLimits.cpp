/*
 * Follows an XML stream byte by byte with a small state machine that knows just enough of tags to
 * count the nesting and the bytes of the current stanza. accept() carries its state from one call
 * to the next, so a tag may be split between two blocks of data. A start tag's name, once
 * complete, goes to opened(), which raises the depth; an end tag or a tag ending in "/>" lowers
 * it. Depth 1 is the inside of the stream's own element.
 */
#include "platform/xmpp/StreamLimits.h"

namespace xmpp {
namespace {

bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

/// The stream's element opens again after TLS and after authentication, without having closed.
bool isStream(const QByteArray& name)
{
    return name == "stream" || name.endsWith(":stream");
}

} // namespace

bool StreamLimits::accept(QByteArrayView data, QList<qsizetype>* ends)
{
    // Only a drop from 2 to 1 ends a stanza. With "<a/>" at the start of `data` and depth 1, the
    // ">" sits at 3, so 4 is recorded.
    const auto closed = [&](qsizetype at) {
        if (depth_ > 0 && --depth_ == 1 && ends)
            ends->append(at + 1);
    };
    for (qsizetype at = 0; at < data.size(); ++at) {
        const char c = data[at];
        if (exceeded_)
            return false;
        if (depth_ > 1 && ++stanzaBytes_ > MaximumStanza)
            exceeded_ = true;
        switch (state_) {
        case State::Text:
            if (c == '<')
                state_ = State::TagStart;
            break;
        case State::TagStart:
            if (c == '/') {
                state_ = State::Closing;
            } else if (c == '?' || c == '!') {
                state_ = State::Declaration;
            } else {
                state_ = State::Opening;
                slash_ = false;
                naming_ = true;
                name_ = QByteArray(1, c);
                if (c == '>') // "<>" is not XML; let the parser say so
                    state_ = State::Text;
            }
            break;
        case State::Opening:
            if (naming_ && endsName(c)) {
                naming_ = false;
                opened();
            } else if (naming_ && name_.size() < 64) {
                name_ += c;
            }
            if (c == '"' || c == '\'') {
                quote_ = c;
                state_ = State::Quoted;
            } else if (c == '>') {
                if (slash_)
                    closed(at);
                state_ = State::Text;
            }
            // Only a slash right before ">" closes the element; one inside a quoted value does not
            // pass here.
            slash_ = c == '/';
            break;
        case State::Quoted:
            if (c == quote_)
                state_ = State::Opening;
            break;
        case State::Closing:
            if (c == '>') {
                closed(at);
                state_ = State::Text;
            }
            break;
        case State::Declaration:
            if (c == '>')
                state_ = State::Text;
            break;
        }
        if (depth_ <= 1)
            stanzaBytes_ = 0;
    }
    return !exceeded_;
}

void StreamLimits::opened()
{
    // A restarted stream sets the depth back to 1 instead of adding a level to the element left
    // open.
    if (isStream(name_))
        depth_ = 1;
    else if (++depth_ > MaximumDepth)
        exceeded_ = true;
}

} // namespace xmpp
