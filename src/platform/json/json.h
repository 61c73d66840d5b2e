#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

namespace Platform {

/// A JSON document. Members keep their order, and an integer stays exact and apart from a double.
///
/// Beware of braces: `Json{x}` is an array that holds `x`. Read what comes from outside with the functions below,
/// whose errors say what was wanted and what was found.
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// Reads one document. Comments, trailing commas and a byte-order mark are allowed; nesting is limited to 128 levels.
/// Throws a `FormatError` that starts "sourceName:line:column" and quotes nothing of the text.
Json ParseJson(std::string_view text, std::string_view sourceName = "JSON");
std::optional<Json> TryParseJson(std::string_view text);

struct JsonStyle {
    bool indented = false;
    bool asciiOnly = false;  ///< Other characters are written as \uXXXX.
};

/// A double always has a point or an exponent ("6.0"), so that it reads back as one. NaN and infinity become null.
std::string WriteJson(const Json& json, JsonStyle style = {});

/// A string without its quotes; a number or a bool as `ToText` writes it; "" for null; otherwise its JSON text.
std::string TextForm(const Json& json);

/// The member, or nullptr when it is absent or `json` is not an object.
const Json* FindMember(const Json& json, std::string_view key);
inline bool HasMember(const Json& json, std::string_view key) { return FindMember(json, key) != nullptr; }

/// The member, or null in place of anything missing, so that lookups can be chained.
const Json& Member(const Json& json, std::string_view key);

/// Throws `KeyError` when the member is absent or null, and `TypeError` when `json` is not an object.
const Json& RequireMember(const Json& json, std::string_view key);

/// Each throws `TypeError` for a value of another kind. Any number is a double; only an integer is an integer, and
/// one that does not fit throws `OverflowError`.
bool AsBool(const Json& json);
int AsInt(const Json& json);
int64_t AsInt64(const Json& json);
double AsDouble(const Json& json);
float AsFloat(const Json& json);
std::string AsString(const Json& json);
const JsonArray& AsArray(const Json& json);
const JsonObject& AsObject(const Json& json);

}  // namespace Platform
