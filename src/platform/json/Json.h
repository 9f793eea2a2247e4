#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <optional>

namespace json {

using Value = nlohmann::json;

/// Nesting deeper than this is refused: no answer of any server comes near it.
constexpr int MaxDepth = 256;

/// Decodes exactly one standard JSON value, with nothing but whitespace after it. NUL bytes, invalid UTF-8 and
/// nesting past `MaxDepth` are malformed too. Never throws.
std::optional<Value> parse(QByteArrayView text);

/// The value under `key` of an object, or null when `value` is no object or lacks the key.
const Value* member(const Value& value, const char* key);

/// A string as text; other scalars in their JSON form ("5", "2.5", "true"), reals as `decimal` writes them; null
/// for null and containers.
QString toText(const Value& value);

/// A real as a plain decimal, the shortest that reads back as the same number: 100000 and 0.0001, never an
/// exponent. Empty for infinities and NaN.
QString decimal(double number);

/// A number, or a text read as a number with surrounding blanks ignored; true is 1. `invalid` for anything else.
double toNumber(const Value& value, double invalid);

/// The value as Qt's variant, for views: objects as maps, arrays as lists, numbers as reals or integers.
QVariant toVariant(const Value& value);

/// Encodes compactly. Texts that are not valid UTF-8 are written with replacement characters, never throwing.
QByteArray dump(const Value& value);

} // namespace json
