/*
 * Keeps one JSON tree for the process behind a mutex, and answers typed lookups by dotted key.
 * `Load` parses and checks a file before `Use` puts in the tree and its name together, so a bad
 * file changes nothing. The getters go through `Find`, which hands out copies, so no caller keeps
 * a reference into the shared tree.
 */
#include "platform/storage/deployment.h"

#include <mutex>

#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace Platform::Deployment {
namespace {

struct Document {
    std::mutex mutex;
    Json root;
    std::string sourceName = "the deployment";
};

Document& TheDocument() {
    static Lasting<Document> document;
    return *document;
}

std::string SourceName() {
    const std::scoped_lock lock(TheDocument().mutex);
    return TheDocument().sourceName;
}

template <class T>
T Get(std::string_view key, T (*as)(const Json&), const char* kind) {
    const Json value = Find(key);
    // `Find` has released the mutex by now. `SourceName` takes it again, which would deadlock if
    // it were still held.
    if (value.is_null()) throw KeyError("{} has no \"{}\"", SourceName(), key);
    try {
        return as(value);
    } catch (const Error&) {
        throw TypeError("\"{}\" in {} must be {}", key, SourceName(), kind);
    }
}

}  // namespace

void Load(const Path& file) {
    Json json = ParseJson(Files::ReadText(file), file.native());
    if (!json.is_object()) throw FormatError("{} does not hold a JSON object", file.native());
    Use(std::move(json.get_object()), file.native());
}

void Use(JsonObject members, std::string_view sourceName) {
    const std::scoped_lock lock(TheDocument().mutex);
    TheDocument().root = std::move(members);
    TheDocument().sourceName = sourceName;
}

Json Find(std::string_view key) {
    const std::scoped_lock lock(TheDocument().mutex);
    const Json* value = &TheDocument().root;
    // "hall.loginUrl" goes to `hall` in the root, then to `loginUrl` in that. The result is copied
    // before the lock ends.
    for (std::string_view name : SplitViews(key, '.')) value = &Member(*value, name);
    return *value;
}

std::string Text(std::string_view key) { return Get(key, AsString, "a text"); }
std::string Text(std::string_view key, std::string_view fallback) {
    // A member that is null counts as absent and gives the fallback; one of the wrong kind still
    // throws.
    return Has(key) ? Text(key) : std::string(fallback);
}
int Int(std::string_view key) { return Get(key, AsInt, "a 32-bit integer"); }
int Int(std::string_view key, int fallback) { return Has(key) ? Int(key) : fallback; }
bool Bool(std::string_view key, bool fallback) { return Has(key) ? Get(key, AsBool, "true or false") : fallback; }

}  // namespace Platform::Deployment
