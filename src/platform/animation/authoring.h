#pragma once

#include <initializer_list>

#include "platform/json/json.h"
#include "platform/scene/template.h"

/// Reading this folder's JSON formats.
namespace Platform::Authoring {

/// The member as a template's field of that type would read it, or `fallback` when it is absent.
template <class T>
T Read(const Json& json, std::string_view key, T fallback = {}, AssetSource* source = nullptr) {
    const Json* member = FindMember(json, key);
    return member ? ReadAuthoredValue(*member, TypeOf<T>(), source).template As<T>() : fallback;
}

/// The items of an array member, and the members of an object member; none when it is absent.
const JsonArray& Items(const Json& json, std::string_view key);
const JsonObject& Entries(const Json& json, std::string_view key);

/// Throws for a member that is not among these, so that a misspelt one does not go unnoticed.
void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys);

/// The position of the first item with that `name`, or -1.
template <class Named>
int IndexOfName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace Platform::Authoring
