#pragma once

#include "platform/rtmp/Amf.h"

#include <QtEndian>

namespace rtmp::amf {

/// The bytes of one message as its decoders read them: once a read fails, every later read fails too.
///
/// References copy what they point at, so a few bytes can stand for a large value. The input counts the values
/// that decoding makes and fails past a bound that no honest message comes near.
class Input {
public:
    explicit Input(QByteArrayView bytes) : bytes_(bytes), valuesLeft_(bytes.size() + ReferencedValues) {}

    bool take(qsizetype count, QByteArrayView& into)
    {
        if (failed_ || count < 0 || count > left())
            return fail();
        into = bytes_.sliced(position_, count);
        position_ += count;
        return true;
    }

    template <class T>
    bool number(T& into)
    {
        QByteArrayView bytes;
        if (!take(sizeof(T), bytes))
            return false;
        into = qFromBigEndian<T>(bytes.data());
        return true;
    }

    bool real(double& into)
    {
        quint64 bits = 0;
        if (!number(bits))
            return false;
        into = std::bit_cast<double>(bits);
        return true;
    }

    std::optional<QString> text(qsizetype length)
    {
        QByteArrayView bytes;
        if (!take(length, bytes))
            return std::nullopt;
        return QString::fromUtf8(bytes);
    }

    /// The next byte, left where it is.
    std::optional<char> peek() const
    {
        return failed_ || left() < 1 ? std::nullopt : std::optional<char>(bytes_[position_]);
    }
    void skip(qsizetype count) { position_ += std::min(count, left()); }

    /// Counts values about to be made.
    bool spend(qsizetype values)
    {
        if (values > valuesLeft_)
            return fail();
        valuesLeft_ -= values;
        return true;
    }

    bool fail()
    {
        failed_ = true;
        return false;
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return position_ >= bytes_.size(); }
    qsizetype position() const { return position_; }
    /// Each value takes at least a byte, so a count beyond this is a lie.
    qsizetype left() const { return bytes_.size() - position_; }

private:
    /// Values that references may add beyond one a byte.
    static constexpr qsizetype ReferencedValues = 1 << 20;

    QByteArrayView bytes_;
    qsizetype position_ = 0;
    qsizetype valuesLeft_;
    bool failed_ = false;
};

/// The complex values read so far, in the order they began, which later references copy. A value takes its place
/// when it begins, so that the indices of those inside it follow; a reference to one not yet complete (a cycle,
/// which values cannot hold) gives it empty.
class References {
public:
    size_t begin(Value empty)
    {
        values_.push_back(std::move(empty));
        return values_.size() - 1;
    }
    void complete(size_t index, const Value& value) { values_[index] = value; }

    /// A copy of the value at `index`, to be placed at `depth`.
    std::optional<Value> copy(quint32 index, int depth, Input& input) const;

private:
    std::vector<Value> values_;
};

} // namespace rtmp::amf
