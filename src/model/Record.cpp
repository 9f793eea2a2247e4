/*
 * Fills records from decoded JSON and turns them back into JSON, driven by the field table of the
 * record's class. Filling hands each keyed field its member or null, then runs the hook for
 * derived values. The read helpers convert single values on the way in, the store helpers on the
 * way out.
 */
#include "model/Record.h"

#include <cstdint>
#include <limits>

namespace model {

void Record::fill(const json::Value* source)
{
    if (!source)
        return;
    // A field without a key is skipped, so it does not even get its default here.
    for (const Field& field : fields())
        if (field.key)
            field.read(*this, json::member(*source, field.key));
    filled(*source);
}

json::Value Record::toJson() const
{
    json::Value object = json::Value::object();
    for (const Field& field : fields()) {
        json::Value value = field.store(*this);
        // Goes under the field's name, not its source key: chat_lasttime, read from server_time,
        // is kept as chat_lasttime.
        if (!value.is_null())
            object[field.name] = std::move(value);
    }
    return object;
}

namespace detail {

std::vector<Record::Field>& registerField(std::vector<Record::Field>& table, Record::Field field)
{
    table.push_back(std::move(field));
    return table;
}

QString readText(const json::Value& value)
{
    if (value.is_structured())
        return QString::fromUtf8(json::dump(value));
    return json::toText(value);
}

namespace {

int wrap(std::uint64_t bits)
{
    return static_cast<int>(static_cast<std::uint32_t>(bits));
}

} // namespace

int readInteger(const json::Value& value)
{
    if (value.is_number_integer())
        return wrap(static_cast<std::uint64_t>(value.get<std::int64_t>()));
    if (value.is_number_unsigned())
        return wrap(value.get<std::uint64_t>());
    const double number = std::trunc(json::toNumber(value, 0));
    if (!std::isfinite(number))
        return 0;
    // Wraps as a 32-bit integer would, without the undefined conversion of a huge real.
    const double reduced = std::fmod(number, 4294967296.0);
    // The signed step is needed because converting a negative real straight to unsigned is
    // undefined: 4294967301.0 gives 5, -1.0 gives -1.
    return wrap(static_cast<std::uint64_t>(static_cast<std::int64_t>(reduced)));
}

double readReal(const json::Value& value)
{
    if (value.is_null())
        return 0;
    if (value.is_string() && value.get_ref<const std::string&>().empty())
        return 0;
    // A NaN result is stored as null, which toJson leaves out.
    return json::toNumber(value, std::numeric_limits<double>::quiet_NaN());
}

json::Value store(const QString& value)
{
    return value.isNull() ? json::Value() : json::Value(value.toStdString());
}

json::Value store(double value)
{
    return std::isfinite(value) ? json::Value(value) : json::Value();
}

} // namespace detail
} // namespace model
