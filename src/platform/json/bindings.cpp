#include "platform/core/describe.h"
#include "platform/core/numbers.h"
#include "platform/json/json.h"

// What a script reads out of a document is a copy: a handle into the document would dangle as soon as a sibling was
// added. To change an inner object, a script reads it, changes it and stores it again.
namespace Platform {
namespace {

/// Texts, numbers and bools become the script's own, and null becomes nil.
Value ForScript(const Json& json) {
    switch (json.kind()) {
        case boost::json::kind::null: return {};
        case boost::json::kind::bool_: return json.get_bool();
        case boost::json::kind::int64: return json.get_int64();
        case boost::json::kind::uint64: return TextForm(json);
        case boost::json::kind::double_: return json.get_double();
        case boost::json::kind::string: return AsString(json);
        default: return json;
    }
}

// A new document is null, and takes its kind from what is first put into it.
JsonObject& MembersOf(Json& json) {
    if (json.is_null()) json.emplace_object();
    return const_cast<JsonObject&>(AsObject(json));
}

JsonArray& ElementsOf(Json& json) {
    if (json.is_null()) json.emplace_array();
    return const_cast<JsonArray&>(AsArray(json));
}

/// A number is a position from 1 in an array; a text is a member's name.
Value GetItem(const Json& json, const Value& key) {
    return ForScript(key.IsNumber() ? At(AsArray(json), key.As<int>() - int64_t{1}) : Member(json, key.ToString()));
}

void SetItem(Json& json, const Value& key, Json item) {
    (key.IsNumber() ? At(ElementsOf(json), key.As<int>() - int64_t{1}) : MembersOf(json)[key.ToString()]) =
        std::move(item);
}

int Count(const Json& json) {
    return Narrow<int>(json.is_null() ? 0 : json.is_object() ? json.get_object().size() : AsArray(json).size());
}

std::vector<std::string> Keys(const Json& json) {
    std::vector<std::string> keys;
    if (json.is_null()) return keys;
    for (const auto& member : AsObject(json)) keys.emplace_back(member.key());
    return keys;
}

void DescribeJson() {
    Describe<Json>("Json")
        .StaticMethod("Parse", [](std::string_view text) { return ParseJson(text); })
        .StaticMethod("From", [](const Value& value) { return value.As<Json>(); })
        .Property("Count", &Count)
        .Property("Keys", &Keys)
        .Property("IsObject", &Json::is_object)
        .Property("IsArray", &Json::is_array)
        .Method("GetItem", &GetItem)
        .Method("SetItem", &SetItem)
        .Method("ContainsKey", &HasMember)
        .Method("Add", [](Json& self, Json item) { ElementsOf(self).push_back(std::move(item)); })
        .Method("Remove", [](Json& self, std::string_view key) { return MembersOf(self).stable_erase(key) > 0; })
        .Method("ToJson", [](const Json& self) { return WriteJson(self); })
        .Method("ToString", &TextForm);
}

const Bindings kBindings(DescribeJson);

}  // namespace
}  // namespace Platform
