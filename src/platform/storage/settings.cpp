#include "platform/storage/settings.h"

#include <mutex>
#include <set>

#include "platform/core/lasting.h"
#include "platform/core/main_thread.h"
#include "platform/json/record.h"
#include "platform/storage/protected_store.h"
#include "platform/storage/stored_object.h"

namespace Platform::Settings {
namespace {

struct Store {
    std::recursive_mutex mutex;  ///< A log listener may read a setting while damage is being reported.
    StoredObject file{"settings.json"};
    bool changed = false;
    bool savePosted = false;
};

Store& TheStore() {
    static Lasting<Store> store;
    return *store;
}

/// It is filled as the libraries load, and only read afterwards.
std::set<std::string, std::less<>>& TheProtectedKeys() {
    static Lasting<std::set<std::string, std::less<>>> keys;
    return *keys;
}

void SaveAsPosted() {
    const std::scoped_lock lock(TheStore().mutex);
    TheStore().savePosted = false;
    Save();
}

/// `edit` tells whether it changed the members.
template <class Edit>
void Change(Edit edit) {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    if (!edit(store.file.Members())) return;
    store.changed = true;
    if (!std::exchange(store.savePosted, true)) MainThread::Post(&SaveAsPosted);
}

Json GetPlain(std::string_view key) {
    const std::scoped_lock lock(TheStore().mutex);
    const Json* value = TheStore().file.Members().if_contains(key);
    return value ? *value : Json();
}

/// A credential that an earlier version kept in the clear moves to the protected store when it is first read. A copy
/// that a kill left in the clear after the move goes at the next read.
Json GetProtected(std::string_view key) {
    std::optional<std::string> value = ProtectedStore::Get(key);
    const Json plain = GetPlain(key);
    if (!value && plain.is_string()) {
        try {
            ProtectedStore::Set(key, plain.get_string());
        } catch (const IoError&) {
            return plain;  // It moves at a later read.
        }
        value = plain.get_string();
    }
    if (value && !plain.is_null()) Change([&](JsonObject& members) { return members.erase(key) > 0; });
    return ToJson(value);
}

Json Get(std::string_view key) { return TheProtectedKeys().contains(key) ? GetProtected(key) : GetPlain(key); }

void Set(std::string_view key, const Json& value) {
    if (TheProtectedKeys().contains(key)) return ProtectedStore::Set(key, AsString(value));
    Change([&](JsonObject& members) { return std::exchange(members[key], value) != value; });
}

}  // namespace

ProtectedKeys::ProtectedKeys(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) TheProtectedKeys().emplace(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    return value.is_int64() && std::in_range<int>(value.get_int64()) ? AsInt(value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = Get(key);
    return value.is_double() ? AsFloat(value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.is_string() ? AsString(value) : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw ArgumentError("The setting \"{}\" cannot be {}", key, ToText(value));
    Set(key, ToJson(value));
}

void SetString(std::string_view key, std::string_view value) { Set(key, Json(value)); }

bool HasKey(std::string_view key) { return !Get(key).is_null(); }

void DeleteKey(std::string_view key) {
    if (TheProtectedKeys().contains(key)) return ProtectedStore::Delete(key);
    Change([&](JsonObject& members) { return members.erase(key) > 0; });
}

void DeleteAll() {
    for (const std::string& key : TheProtectedKeys()) ProtectedStore::Delete(key);
    Change([](JsonObject& members) { return !std::exchange(members, JsonObject()).empty(); });
}

void Save() {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    if (store.changed) store.file.Write(store.file.Members());
    store.changed = false;
}

}  // namespace Platform::Settings
