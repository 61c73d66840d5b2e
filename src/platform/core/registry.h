#pragma once

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/core/class.h"
#include "platform/core/ordered_map.h"

namespace Platform {

/// Holds every description, behind `Class` and `Describe`. Any thread may read it.
class Registry {
public:
    static Registry& Get();

    /// Libraries and downloaded modules enlist their bindings as they load; the next read runs them.
    void Enlist(void (*describe)());

    /// The class for a type, made nameless when a derived class mentions it first. Without a type, a new one.
    Class& Declare(const std::type_info* type);
    void Publish(Class& described, std::string_view name);

    const Class* Find(std::string_view name);
    const Class* Find(const std::type_info& type);
    const Class& NearestClassOf(const Object& object);
    std::vector<const Class*> All();

private:
    std::unique_lock<std::recursive_mutex> LockUpToDate();

    std::recursive_mutex mutex;
    std::vector<void (*)()> pending;
    std::deque<Class> classes;
    OrderedMap<std::string, const Class*> byName;
    std::unordered_map<std::type_index, Class*> byType;
    // Hashing a type means hashing its name, so answers are remembered by the address of the question.
    std::unordered_map<const std::type_info*, const Class*> found;
    std::unordered_map<const std::type_info*, const Class*> nearest;
};

}  // namespace Platform
