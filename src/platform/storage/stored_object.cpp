/*
 * Loads a JSON object from its file on demand and writes it back whole, through the codecs if
 * there are any. Members must run before Write, which uses the path that Members stored last.
 */
#include "platform/storage/stored_object.h"

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Platform {

JsonObject& StoredObject::Members() {
    const std::string current = Folders::Writable() + "/" + name;
    if (current != path) {
        members = Read(current);
        // Stored after the read, so that a read that throws is tried again at the next call.
        path = current;
    }
    return members;
}

void StoredObject::Write(const JsonObject& next) {
    const Bytes text = ToBytes(WriteJson(next, {.indented = true}));
    Files::WriteDurably(path, encode ? encode(text) : text);
    members = next;
}

JsonObject StoredObject::Read(const std::string& file) const {
    if (!Files::Exists(file)) return {};
    // This stands outside the try, since a failure to read does not show that the content is
    // damaged.
    const Bytes content = Files::Read(file);
    try {
        Json json = ParseJson(AsChars(decode ? decode(content) : content), name);
        if (!json.is_object()) throw FormatError("It does not hold an object");
        return std::move(json.get_object());
    } catch (const FormatError& error) {
        SetAside(file, error.what());
        return {};
    }
}

void SetAside(const std::string& file, std::string_view reason) {
    // The move comes before the log entry, so a log listener that calls Members again does not
    // meet the damaged file a second time.
    Files::Move(file, file + ".damaged");
    Log::Error("{} is damaged and was set aside: {}", file, reason);
}

}  // namespace Platform
