#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json/json.h"

/// The deployment file: the one JSON object that holds every host, key and secret. Any thread may read it.
///
/// A key is a member's name, with dots for members inside members: "hall.loginUrl". A getter without a fallback throws
/// `KeyError` when the member is absent; every getter throws `TypeError` for one of another kind. Errors name the file
/// and the key, and never the value.
namespace Platform::Deployment {

/// Throws when the file cannot be read or is not a JSON object; the deployment then stays as it was.
void Load(const std::filesystem::path& file);
/// Takes a deployment that is already in memory.
void Use(JsonObject members, std::string_view sourceName = "the deployment");

/// The member, or null.
Json Find(std::string_view key);
inline bool Has(std::string_view key) { return !Find(key).is_null(); }

std::string Text(std::string_view key);
std::string Text(std::string_view key, std::string_view fallback);
int Int(std::string_view key);
int Int(std::string_view key, int fallback);
bool Bool(std::string_view key, bool fallback = false);

}  // namespace Platform::Deployment
