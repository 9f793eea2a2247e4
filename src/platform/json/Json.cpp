/*
 * Turns JSON text into nlohmann values, and those into Qt text, numbers and variants. The raw
 * bytes are checked in parse before the library sees them. Reals pass from toText to decimal, and
 * both toNumber and toVariant read strings through toText, so a change there reaches them too.
 */
#include "platform/json/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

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
            // Skips the escaped character, so that the quote in \" doesn't end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 256th open bracket passes and the 257th fails.
            if (++depth > MaxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            // Unmatched closing brackets can take the depth below zero; the parser itself refuses
            // such text.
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
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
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
    // Must come before the general number test, which also holds for reals and would write 100000
    // as "100000.0".
    if (value.is_number_float())
        return decimal(value.get<double>());
    if (value.is_number() || value.is_boolean())
        return QString::fromStdString(value.dump());
    return {};
}

QString decimal(double number)
{
    if (!std::isfinite(number))
        return {};
    // The shortest digits that read back as the number, with their exponent, then written out around the point.
    std::array<char, 32> scientific{};
    const char* end =
        std::to_chars(scientific.data(), scientific.data() + scientific.size(), number, std::chars_format::scientific)
            .ptr;
    std::string_view text(scientific.data(), end - scientific.data());
    const bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t mark = text.find('e');
    int exponent = 0;
    // from_chars reads a minus sign but not a plus, so the plus is stepped over.
    std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string digits(1, text[0]);
    // "1.25e+01" has its mark at 4 and adds "25"; "5e+00" has it at 1 and no fraction to add.
    if (mark > 2)
        digits += text.substr(2, mark - 2);
    // The count of digits before the point. 12.5 gives digits "125" and point 2; 0.0001 gives "1"
    // and -3, so three zeros go in front; 100000 gives "1" and 6, so five zeros follow.
    const int point = exponent + 1;
    std::string plain;
    if (point <= 0)
        plain = "0." + std::string(-point, '0') + digits;
    else if (point >= static_cast<int>(digits.size()))
        plain = digits + std::string(point - digits.size(), '0');
    else
        plain = digits.substr(0, point) + '.' + digits.substr(point);
    return QString::fromLatin1((negative ? "-" : "") + plain);
}

double toNumber(const Value& value, double invalid)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        bool ok = false;
        // The whole text must be a number: " 7 " gives 7, "12px" gives `invalid`.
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
    // The parser stores whole numbers without a minus sign as unsigned, so 5 arrives here and -5
    // in the case above.
    case Value::value_t::number_unsigned:
        return QVariant::fromValue(value.get<quint64>());
    case Value::value_t::number_float:
        return value.get<double>();
    // Null becomes an invalid QVariant.
    default:
        return {};
    }
}

} // namespace json
