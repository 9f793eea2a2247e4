#pragma once

#include "platform/rtmp/AmfInput.h"

namespace rtmp::amf {

/// Reads the AMF3 values that AMF0 holds after its switch marker, as Flash-era peers send them, into the values of
/// AMF0: integers become numbers, objects lose their class names, byte arrays become Latin-1 text and XML its
/// text. Its reference tables last as long as it does: one message. Objects that serialize themselves
/// (externalizable) and dictionaries with keys other than text or numbers cannot be read without their classes,
/// and fail.
class Amf3Reader {
public:
    explicit Amf3Reader(Input& input) : input_(input) {}

    std::optional<Value> value(int depth);

private:
    struct Traits {
        std::vector<QString> sealed;
        bool dynamic = false;
    };

    /// A variable-length 29-bit integer.
    bool u29(quint32& into);
    /// Text, or a reference to text read before.
    std::optional<QString> text();
    /// The common head of most kinds: a reference (false in `inlined`, the index in `value`) or a length.
    bool head(quint32& value, bool& inlined);
    std::optional<Value> array(int depth);
    std::optional<Value> object(int depth);
    std::optional<Value> vector(char marker, int depth);
    std::optional<Value> dictionary(int depth);
    /// Takes a place in the object table for what `read` makes, unless the head refers to one read before.
    template <class Read>
    std::optional<Value> complex(Value empty, int depth, Read read);

    Input& input_;
    std::vector<QString> strings_;
    References objects_;
    std::vector<Traits> traits_;
};

} // namespace rtmp::amf
