/*
 * Wraps the platform's settings so that callers need no error handling of their own. Writes pass
 * through `Save` and reads through `Read`, and both run the actual work inside `Attempt`, which
 * turns an exception into a log line.
 */
#include "framework/core/serialize_data.h"

#include "framework/core/logging.h"
#include "platform/storage/settings.h"

namespace VelKit {

using namespace Platform;

namespace {

// Tells whether the work ran to its end. Only exceptions derived from `std::exception` are caught;
// anything else passes through.
bool Attempt(std::string_view failureFormat, auto work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        VAZizev::LogError(failureFormat, Summary(error) + "\n" + StackOf(error));
        return false;
    }
}

void Save(std::string_view failureFormat, auto write) {
    // Stores to disk only after the write succeeded. The second `Attempt` logs a failed save apart
    // from a failed write.
    if (Attempt(failureFormat, write)) Attempt("{0}", Settings::Save);
}

template <class T>
T Read(std::string_view failureFormat, T value, auto read) {
    // The assignment happens only if `read` returns, so after an exception `value` is still the
    // default.
    Attempt(failureFormat, [&] { value = read(); });
    return value;
}

}  // namespace

void SerializeData::SaveInt(std::string_view key, int32_t value) {
    Save("SetInt Exception e: {0}", [&] { Settings::SetInt(key, value); });
}

int32_t SerializeData::GetInt(std::string_view key, int32_t defaultValue) {
    return Read("GetInt Exception e: {0}", defaultValue, [&] { return Settings::GetInt(key, defaultValue); });
}

void SerializeData::SaveFloat(std::string_view key, float value) {
    Save("SetFloat Exception e: {0}", [&] { Settings::SetFloat(key, value); });
}

float SerializeData::GetFloat(std::string_view key, float defaultValue) {
    return Read("GetFloat Exception e: {0} ", defaultValue, [&] { return Settings::GetFloat(key, defaultValue); });
}

void SerializeData::SaveString(std::string_view key, std::string_view value) {
    Save("SetString Exception e: {0}", [&] { Settings::SetString(key, value); });
}

std::string SerializeData::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is copied into a string so that `T` is an owning type and the result does not
    // point into the caller's text.
    return Read("GetString Exception e: {0}", std::string(defaultValue),
                [&] { return Settings::GetString(key, defaultValue); });
}

void SerializeData::SaveBool(std::string_view key, bool value) {
    Save("SetBool Exception e: {0}", [&] { Settings::SetInt(key, value ? 1 : 0); });
}

bool SerializeData::GetBool(std::string_view key, bool defaultValue) {
    // The key is checked first because a missing one must give the default, while a stored 2 gives
    // false.
    return Read("GetBool Exception e: {0}", defaultValue,
                [&] { return HasKey(key) ? Settings::GetInt(key) == 1 : defaultValue; });
}

bool SerializeData::HasKey(std::string_view key) { return Settings::HasKey(key); }

}  // namespace VelKit
