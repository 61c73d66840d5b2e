/*
 * Collects class descriptions lazily and answers lookups by name, type or object. Enlist only
 * queues a function; the next lookup runs the queue in LockUpToDate before it answers. The mutex
 * is recursive because NearestClassOf calls Find and Declare while it holds the lock.
 */
#include "platform/core/registry.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"

namespace Platform {

Registry& Registry::Get() {
    static Lasting<Registry> registry;
    return *registry;
}

void Registry::Enlist(void (*describe)()) {
    const std::scoped_lock lock(mutex);
    pending.push_back(describe);
}

std::unique_lock<std::recursive_mutex> Registry::LockUpToDate() {
    std::unique_lock lock(mutex);
    if (pending.empty()) return lock;

    // The queue is emptied before it runs, so a description that looks up a class does not start
    // it again.
    for (const auto describe : std::exchange(pending, {})) Guard("class descriptions", describe);
    for (const Class& described : classes) {
        if (described.name.empty())
            Log::Error("{} is a base or is extended, but is not described", TypeName(*described.id));
    }
    // Remembered answers, misses included, may be outdated by the new descriptions.
    found.clear();
    nearest.clear();
    return lock;
}

Class& Registry::Declare(const std::type_info* type) {
    const std::scoped_lock lock(mutex);
    if (!type) return classes.emplace_back();
    Class*& declared = byType[*type];
    if (!declared) {
        // A deque does not move its elements as it grows, so pointers to them stay valid.
        declared = &classes.emplace_back();
        declared->id = type;
    }
    return *declared;
}

void Registry::Publish(Class& described, std::string_view name) {
    const std::scoped_lock lock(mutex);
    // An empty name marks a class that was declared but not yet described.
    if (!described.name.empty()) throw KeyError("{} is described twice", name);
    described.name = name;
    if (!byName.emplace(name, &described).second) throw KeyError("Two classes are described as {}", name);
}

const Class* Registry::Find(std::string_view name) {
    const auto lock = LockUpToDate();
    return ValueOr(byName, name);
}

const Class* Registry::Find(const std::type_info& type) {
    const auto lock = LockUpToDate();
    const auto [entry, isNew] = found.try_emplace(&type);
    if (isNew) entry->second = ValueOr(byType, std::type_index(type));
    return entry->second;
}

const Class& Registry::NearestClassOf(const Object& object) {
    const auto lock = LockUpToDate();
    const Class*& best = nearest[&typeid(object)];
    if (!best) best = Find(typeid(object));
    if (best) return *best;

    // With no entry for the exact type, the search starts at Object and keeps the deepest class
    // that the object is an instance of; at equal depth the earlier one stays.
    best = &Declare(&typeid(Object));
    for (const Class& candidate : classes) {
        if (candidate.IsInstance(object) && candidate.Depth() > best->Depth()) {
            best = &candidate;
        }
    }
    return *best;
}

std::vector<const Class*> Registry::All() {
    const auto lock = LockUpToDate();
    std::vector<const Class*> all;
    for (const auto& [name, described] : byName) all.push_back(described);
    return all;
}

}  // namespace Platform
