/*
 * Holds the untyped loops behind the record, list and map mappings. Each one walks the JSON and
 * calls back through a function pointer for a single value. Reads run inside `ReadAt`, which adds
 * the current name or index to an error on its way out.
 */
#include "platform/json/record.h"

namespace Platform::Mapping {
namespace {

/// Grows its place outwards as it passes through the records and lists around the value.
struct Mismatch : TypeError {
    Mismatch(std::string place, std::string reason)
        : TypeError("{}: {}", place, reason), place(std::move(place)), reason(std::move(reason)) {}

    std::string place;
    std::string reason;
};

template <class Read, class Name>
void ReadAt(Name name, Read read) {
    try {
        read();
    } catch (const Mismatch& inner) {
        // For a bad count in the third extra, "[2]" and "count" join to "[2].count", then "extras"
        // goes in front without a dot, giving "extras[2].count".
        throw Mismatch(name() + (inner.place.starts_with('[') ? "" : ".") + inner.place, inner.reason);
    } catch (const Error& error) {
        throw Mismatch(name(), error.what());
    }
}

std::string_view WireName(std::string_view member) {
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

}  // namespace

void ReadMembers(const Json& json, std::span<const Target> targets) {
    if (json.is_null()) return;
    const JsonObject& object = AsObject(json);
    for (const Target& target : targets) {
        const std::string_view name = WireName(target.name);
        const Json* member = object.if_contains(name);
        // An absent member is left alone, but one that is present as null still goes to its
        // reader, which decides what null means.
        if (member) ReadAt([&] { return std::string(name); }, [&] { target.read(*member, target.address); });
    }
}

Json WriteMembers(std::span<const Source> sources) {
    JsonObject object;
    object.reserve(sources.size());
    for (const Source& source : sources) object[WireName(source.name)] = source.write(source.address);
    return object;
}

void ReadElements(const Json& json, void* list, Reader append) {
    if (json.is_null()) return;
    const JsonArray& array = AsArray(json);
    for (size_t i = 0; i < array.size(); ++i) {
        ReadAt([&] { return fmt::format("[{}]", i); }, [&] { append(array[i], list); });
    }
}

void ReadEntries(const Json& json, void* map, void (*add)(std::string_view, const Json&, void*)) {
    if (json.is_null()) return;
    for (const auto& entry : AsObject(json)) {
        ReadAt([&] { return std::string(entry.key()); }, [&] { add(entry.key(), entry.value(), map); });
    }
}

// Goes through the shortest text that gives the float back, because a plain conversion would
// expose its rounding error. NaN and infinity skip the text.
double Widen(float value) { return std::isfinite(value) ? Parse<double>(fmt::format("{}", value)) : value; }

}  // namespace Platform::Mapping
