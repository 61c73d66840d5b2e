/*
 * Turns names into small numbers, and keeps values and switches under those numbers. The table of
 * names is shared by the whole process and only grows, so a number stays bound to its name and
 * comparing two ids compares their names. Blocks and keyword sets are plain vectors searched from
 * the front, and setting an id again never adds a second entry.
 */
#include "platform/render/property_block.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "platform/core/lasting.h"

namespace Platform {
namespace {

struct Names {
    // The map's keys are views into these strings. Appending to a deque leaves its elements where
    // they are; a vector would move them and break the keys.
    std::deque<std::string> byIndex{""};
    std::unordered_map<std::string_view, int> indices{{"", 0}};
};

Names& TheNames() {
    static Lasting<Names> names;
    return *names;
}

template <class T>
T ValueAs(const PropertyValue* value, T fallback) {
    // `get_if` gives null for a null pointer as well as for another kind, so both end in the
    // fallback.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    Names& names = TheNames();
    if (const auto found = names.indices.find(name); found != names.indices.end()) {
        index = found->second;
        return;
    }
    // Read before the name is appended, so the size is the place that the name will take.
    index = static_cast<int>(names.byIndex.size());
    names.indices.emplace(names.byIndex.emplace_back(name), index);
}

const std::string& PropertyId::Name() const { return TheNames().byIndex[index]; }

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
    for (auto& [key, held] : values) {
        if (key != id) continue;
        held = std::move(value);
        return;
    }
    values.emplace_back(id, std::move(value));
}

Vec4 PropertyBlock::GetVector(PropertyId id) const { return ValueAs(Find(id), Vec4(0)); }
Mat4 PropertyBlock::GetMatrix(PropertyId id) const { return ValueAs(Find(id), Mat4(1)); }
Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const { return ValueAs(Find(id), Ref<Texture>()); }

void KeywordSet::Set(PropertyId keyword, bool enabled) {
    if (!enabled) {
        std::erase(keywords, keyword);
    } else if (!Contains(keyword)) {
        keywords.push_back(keyword);
    }
}

bool KeywordSet::Contains(PropertyId keyword) const { return std::ranges::find(keywords, keyword) != keywords.end(); }

}  // namespace Platform
