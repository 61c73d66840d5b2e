/*
 * Reads settings that are stored on the device as JSON text, and looks up the latest play mode of
 * a family inside one such object.
 */
#include "mahjong/hall/config/local_store_manager.h"

#include "framework/core/serialize_data.h"

namespace Halmora {

using namespace Platform;

Json LocalStoreManager::GetJsonData(const std::string& key) {
    const std::string text = VelKit::SerializeData::GetString(key);
    // Empty text is not valid JSON, so it must not reach the parser.
    return text.empty() ? Json() : ParseJson(text, key);
}

std::optional<std::string> LocalStoreManager::GetRecentPlayMode(const std::string& family) {
    const Json modes = GetJsonData(LocalSettingsKey::RecentPlayMode);
    const Json& mode = Member(modes, family);
    return mode.is_null() ? std::nullopt : std::optional(TextForm(mode));
}

}  // namespace Halmora
