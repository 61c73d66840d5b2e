/*
 * Reads single values out of JSON, parsed or raw. The `JsonUtility` reads look the key up through
 * `MemberOf` and convert what it finds, or give the default when it finds nothing.
 * `SimpleJsonParser` searches the text itself, and `JsonEX` converts a value without a key.
 */
#include "framework/core/json_utility.h"

#include "platform/core/text.h"

namespace VelKit {

using namespace Platform;

namespace {

const Json* MemberOf(const Json& jsonObj, std::string_view key) { return AsObject(jsonObj).if_contains(key); }

}  // namespace

std::string JsonUtility::ToString(const Json& jsonObj, std::string_view key, std::string defaultValue) {
    const Json* member = MemberOf(jsonObj, key);
    // A member that is present but null is converted too, and does not give the default.
    return member ? TextForm(*member) : std::move(defaultValue);
}

bool JsonUtility::ToBool(const Json& jsonObj, std::string_view key, bool defaultValue) {
    const Json* member = MemberOf(jsonObj, key);
    if (!member) return defaultValue;
    // Integers are tested here, so 2 is true; every other kind is left to `AsBool`.
    return member->is_int64() ? member->get_int64() != 0 : AsBool(*member);
}

int32_t JsonUtility::ToInt(const Json& jsonObj, std::string_view key, int32_t defaultValue) {
    const Json* member = MemberOf(jsonObj, key);
    return member && !member->is_null() ? AsInt(*member) : defaultValue;
}

int64_t JsonUtility::ToLong(const Json& jsonObj, std::string_view key, int64_t defaultValue) {
    const Json* member = MemberOf(jsonObj, key);
    return member ? AsInt64(*member) : defaultValue;
}

float JsonUtility::ToFloat(const Json& jsonObj, std::string_view key, float defaultValue) {
    const Json* member = MemberOf(jsonObj, key);
    return member ? AsFloat(*member) : defaultValue;
}

double JsonUtility::ToDouble(const Json& jsonObj, std::string_view key, float defaultValue) {
    const Json* member = MemberOf(jsonObj, key);
    return member ? AsDouble(*member) : defaultValue;
}

std::string SimpleJsonParser::ExtractFieldFromJson(std::string_view json, std::string_view fieldName) {
    // The quotes and the colon keep `type` from matching inside `eventType`, and allow no space
    // before the colon.
    const std::string pattern = fmt::format("\"{}\":", ToLower(fieldName));
    const size_t match = ToLower(json).find(pattern);
    if (match == std::string::npos) return {};

    const std::string rest = TrimStart(json.substr(match + pattern.size()));
    const bool quoted = At(rest, 0) == '"';
    // With `12,"a":1}` as the rest, the end is 2 and the result 12. A quoted value ends at the
    // next quote, and a value with no end gives an empty text.
    const size_t end = quoted ? rest.find('"', 1) : rest.find_first_of(",} ");
    if (end == std::string::npos) return {};
    return quoted ? rest.substr(1, end - 1) : Trim(rest.substr(0, end));
}

int32_t SimpleJsonParser::ExtractEventTypeFromJson(std::string_view json) {
    const std::string field = ExtractFieldFromJson(json, "eventType");
    // An empty quoted value also gives -1, as it looks the same as a missing field.
    return field.empty() ? -1 : Parse<int32_t>(field);
}

int64_t JsonEX::Getlong(const Json& jd) {
    if (jd.is_int64()) return jd.get_int64();
    if (jd.is_double()) return Truncate<int64_t>(jd.get_double());
    return jd.is_string() ? TryParse<int64_t>(jd.get_string()).value_or(0) : 0;
}

}  // namespace VelKit
