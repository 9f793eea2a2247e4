#include "platform/json/Json.h"

#include <QLocale>

#include <cmath>

namespace json {
namespace {

/// Counts bracket depth outside strings, so that a hostile document fails before the parser builds it.
bool withinDepth(QByteArrayView text)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

std::optional<Value> parse(QByteArrayView text)
{
    // The parser stops at a NUL byte as if the text ended there.
    if (text.contains('\0') || !withinDepth(text))
        return std::nullopt;
    Value value = Value::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

const Value* member(const Value& value, const char* key)
{
    if (!value.is_object())
        return nullptr;
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

QString toText(const Value& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        return std::isfinite(number) ? QString::number(number, 'g', QLocale::FloatingPointShortest) : QString();
    }
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    return {};
}

double toNumber(const Value& value, double invalid)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        bool ok = false;
        const double number = toText(value).trimmed().toDouble(&ok);
        return ok ? number : invalid;
    }
    return invalid;
}

QByteArray dump(const Value& value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Value::error_handler_t::replace));
}

QVariant toVariant(const Value& value)
{
    switch (value.type()) {
    case Value::value_t::object: {
        QVariantMap map;
        for (const auto& [key, member] : value.items())
            map.insert(QString::fromStdString(key), toVariant(member));
        return map;
    }
    case Value::value_t::array: {
        QVariantList list;
        for (const Value& element : value)
            list.push_back(toVariant(element));
        return list;
    }
    case Value::value_t::string:
        return toText(value);
    case Value::value_t::boolean:
        return value.get<bool>();
    case Value::value_t::number_integer:
        return QVariant::fromValue(value.get<qint64>());
    case Value::value_t::number_unsigned:
        return QVariant::fromValue(value.get<quint64>());
    case Value::value_t::number_float:
        return value.get<double>();
    default:
        return {};
    }
}

} // namespace json
