/*
 * Reads optional members of the authored JSON and rejects unknown keys, so that callers can loop
 * over a list without asking first whether it is there.
 */
#include "platform/animation/authoring.h"

#include "platform/core/lasting.h"

namespace Platform::Authoring {

const JsonArray& Items(const Json& json, std::string_view key) {
    // Returned by reference, so it has to outlive the call.
    static Lasting<JsonArray> none;
    return HasMember(json, key) ? AsArray(Member(json, key)) : *none;
}

const JsonObject& Entries(const Json& json, std::string_view key) {
    static Lasting<JsonObject> none;
    return HasMember(json, key) ? AsObject(Member(json, key)) : *none;
}

void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto& member : AsObject(json)) {
        const std::string_view key = member.key();
        if (std::ranges::find(keys, key) == keys.end()) throw FormatError("\"{}\" means nothing here", key);
    }
}

}  // namespace Platform::Authoring
