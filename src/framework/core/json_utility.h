#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/json/json.h"

namespace VelKit {

/// Typed reads of an object's members. An absent member gives the default; one that does not convert throws.
namespace JsonUtility {

using Platform::Json;

std::string ToString(const Json& jsonObj, std::string_view key, std::string defaultValue = {});
/// An integer is true when it is not 0.
bool ToBool(const Json& jsonObj, std::string_view key, bool defaultValue = false);
/// The one read that also takes null for absent.
int32_t ToInt(const Json& jsonObj, std::string_view key, int32_t defaultValue = 0);
int64_t ToLong(const Json& jsonObj, std::string_view key, int64_t defaultValue = 0);
float ToFloat(const Json& jsonObj, std::string_view key, float defaultValue = 0);
double ToDouble(const Json& jsonObj, std::string_view key, float defaultValue = 0);

/// Converts the text form of each element. Null gives an empty list.
template <class T>
std::vector<T> ToList(const Json& jsonArray) {
    std::vector<T> list;
    if (jsonArray.is_null()) return list;
    for (const Json& element : Platform::AsArray(jsonArray)) {
        if constexpr (std::same_as<T, std::string>) {
            list.push_back(Platform::TextForm(element));
        } else {
            list.push_back(Platform::Parse<T>(Platform::TextForm(element)));
        }
    }
    return list;
}

}  // namespace JsonUtility

/// Pulls one field out of a JSON text without parsing it. It knows nothing of nesting or escapes.
namespace SimpleJsonParser {

/// The value after the first `"fieldName":` in any letter case, or an empty text.
std::string ExtractFieldFromJson(std::string_view json, std::string_view fieldName);
/// The field "eventType", or -1.
int32_t ExtractEventTypeFromJson(std::string_view json);

}  // namespace SimpleJsonParser

namespace JsonEX {

/// A number, without its fraction, or a text that holds an integer. Anything else is 0.
int64_t Getlong(const Platform::Json& jd);

}  // namespace JsonEX
}  // namespace VelKit
