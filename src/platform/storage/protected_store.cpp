/*
 * Keeps text values in one sealed JSON file and holds one mutex for the length of each operation.
 * Reads look in the members that StoredObject has loaded, while edits go through Change, which
 * writes the whole object again. Sealing and unsealing both fetch the key from its own file, and
 * Key creates that file when there is none.
 */
#include "platform/storage/protected_store.h"

#include <mutex>

#include "platform/core/lasting.h"
#include "platform/crypto/cipher.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/stored_object.h"

namespace Platform::ProtectedStore {
namespace {

Bytes Key() {
    const std::string file = Folders::KeyFile();
    // A file of the wrong size is moved away, so the next line finds none and makes a new key.
    if (Files::Exists(file) && Files::Size(file) != kSealKeySize) SetAside(file, "It does not hold a key");
    if (!Files::Exists(file)) Files::CreateSecret(file, SecureRandomBytes(kSealKeySize));
    return Files::Read(file);
}

Bytes Encode(ByteSpan text) { return Seal(text, Key()); }
Bytes Decode(ByteSpan sealed) { return Unseal(sealed, Key()); }

struct Store {
    std::mutex mutex;
    StoredObject file{"protected.bin", Encode, Decode};
};

Store& TheStore() {
    static Lasting<Store> store;
    return *store;
}

template <class Edit>
void Change(Edit edit) {
    const std::scoped_lock lock(TheStore().mutex);
    StoredObject& file = TheStore().file;
    // The edit works on a copy, so an edit without effect costs no write, and a write that throws
    // leaves the loaded members as they were.
    JsonObject next = file.Members();
    edit(next);
    if (next != file.Members()) file.Write(next);
}

}  // namespace

std::optional<std::string> Get(std::string_view key) {
    const std::scoped_lock lock(TheStore().mutex);
    const Json* value = TheStore().file.Members().if_contains(key);
    return value ? std::optional(AsString(*value)) : std::nullopt;
}

void Set(std::string_view key, std::string_view value) {
    Change([&](JsonObject& members) { members[key] = Json(value); });
}

void Delete(std::string_view key) {
    Change([&](JsonObject& members) { members.erase(key); });
}

void DeleteAll() {
    Change([](JsonObject& members) { members.clear(); });
}

}  // namespace Platform::ProtectedStore
