/*
 * Reads typed values out of a JSON document. The `As` functions check the kind before they touch
 * the value, and `Expect` turns a mismatch into an error that names both kinds. The lookups return
 * pointers or references into the document, so they hold only while it stays unchanged.
 */
#include "platform/json/json.h"

#include "platform/core/numbers.h"

namespace Platform {
namespace {

void Expect(bool found, std::string_view wanted, const Json& json) {
    if (!found) throw TypeError("Expected {}, but found {}", wanted, std::string_view(to_string(json.kind())));
}

}  // namespace

std::string TextForm(const Json& json) {
    switch (json.kind()) {
        case boost::json::kind::null: return "";
        case boost::json::kind::string: return AsString(json);
        case boost::json::kind::bool_: return ToText(json.get_bool());
        case boost::json::kind::double_: return ToText(json.get_double());
        default: return WriteJson(json);
    }
}

const Json* FindMember(const Json& json, std::string_view key) {
    return json.is_object() ? json.get_object().if_contains(key) : nullptr;
}

const Json& Member(const Json& json, std::string_view key) {
    // Static, so that the reference outlives the call. A further lookup in it finds no object and
    // gives this same null again.
    static const Json kNull;
    const Json* member = FindMember(json, key);
    return member ? *member : kNull;
}

const Json& RequireMember(const Json& json, std::string_view key) {
    const Json* member = AsObject(json).if_contains(key);
    if (!member || member->is_null()) throw KeyError("The member \"{}\" is missing", key);
    return *member;
}

bool AsBool(const Json& json) {
    Expect(json.is_bool(), "a bool", json);
    return json.get_bool();
}

int AsInt(const Json& json) { return Narrow<int>(AsInt64(json)); }

int64_t AsInt64(const Json& json) {
    // Unsigned numbers are a kind of their own and would fail the check below. An unsigned 5 gives
    // 5, while 9223372036854775808 is one too large and throws.
    if (json.is_uint64()) return Narrow<int64_t>(json.get_uint64());
    Expect(json.is_int64(), "an integer", json);
    return json.get_int64();
}

double AsDouble(const Json& json) {
    Expect(json.is_number(), "a number", json);
    // Integers are converted too; beyond 2^53 the nearest double may differ from the integer.
    return json.to_number<double>();
}

float AsFloat(const Json& json) { return static_cast<float>(AsDouble(json)); }

std::string AsString(const Json& json) {
    Expect(json.is_string(), "a string", json);
    return std::string(json.get_string().subview());
}

const JsonArray& AsArray(const Json& json) {
    Expect(json.is_array(), "an array", json);
    return json.get_array();
}

const JsonObject& AsObject(const Json& json) {
    Expect(json.is_object(), "an object", json);
    return json.get_object();
}

}  // namespace Platform
