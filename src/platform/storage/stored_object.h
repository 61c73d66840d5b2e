#pragma once

#include <string>

#include "platform/core/bytes.h"
#include "platform/json/json.h"

namespace Platform {

/// A JSON object that lives in one file of the writable data folder. Its owner does the locking.
class StoredObject {
public:
    using Codec = Bytes (*)(ByteSpan);

    /// The codecs, when given, stand between the text and the file; `decode` throws `FormatError` for damage.
    explicit StoredObject(std::string name, Codec encode = nullptr, Codec decode = nullptr)
        : name(std::move(name)), encode(encode), decode(decode) {}

    /// Read on first use, and again when the data folder has become another one.
    JsonObject& Members();

    void Write(const JsonObject& next);

private:
    JsonObject Read(const std::string& file) const;

    std::string name;
    Codec encode;
    Codec decode;
    std::string path;
    JsonObject members;
};

/// Renames a file that cannot be used to "NAME.damaged", where it can still be examined, and logs an error.
void SetAside(const std::string& file, std::string_view reason);

}  // namespace Platform
