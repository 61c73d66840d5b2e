/*
 * Gives access to stored settings, a JSON file of preferences, the language and a few device
 * services. The language in use lives in `Global`: `InitLang` fills it from the settings or else
 * from the SDK, `SetLang` changes both `Global` and the settings, and `GetLang` reads `Global`
 * alone.
 */
#include "platform/storage/settings.h"

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/global.h"
#include "fishing/shell/notices.h"
#include "fishing/shell/utils.h"
#include "platform/core/guid.h"
#include "platform/scene/frame_loop.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr char kLanguageKey[] = "lang";

std::string StoredPrefsPath() { return Folders::Writable() + "/StoredPrefs.json"; }

}  // namespace

void Utils::SetString(std::string_view name, std::string_view data) { Settings::SetString(name, data); }
void Utils::SetInt(std::string_view name, int data) { Settings::SetInt(name, data); }
void Utils::SetFloat(std::string_view name, float data) { Settings::SetFloat(name, data); }

std::string Utils::GetString(std::string_view name, std::string_view defaultValue) {
    return Settings::GetString(name, defaultValue);
}
int Utils::GetInt(std::string_view name, int defaultValue) { return Settings::GetInt(name, defaultValue); }
float Utils::GetFloat(std::string_view name, float defaultValue) { return Settings::GetFloat(name, defaultValue); }

void Utils::DeleteKey(std::string_view name) { Settings::DeleteKey(name); }

// True once a day for each name. The key starts with the date, and asking also sets the mark, so a
// second call that day gives false.
bool Utils::GetWarcraftTipSign(std::string_view name) {
    const std::string key = DateTime::Now().ToText("yyyy/M/d_").append(name);
    if (!GetString(key).empty()) return false;
    SetString(key, "nowTime");
    return true;
}

JsonObject Utils::LoadStoredPrefs() {
    const std::string path = StoredPrefsPath();
    return Files::Exists(path) ? AsObject(ParseJson(Files::ReadText(path), path)) : JsonObject();
}

void Utils::SaveStoredPrefs(const JsonObject& prefs) {
    Files::WriteText(StoredPrefsPath(), WriteJson(prefs, {.indented = true}));
}

// Hashes a new GUID, so each call gives another value, and a caller that needs a lasting one must
// store it.
std::string Utils::GenerateDeviceUUID() { return GetMd5(NewGuid()); }

std::string Utils::GetLang() { return Global::Get().lang; }

bool Utils::InitLang() {
    std::string lang = GetString(kLanguageKey);
    // The SDK's choice is not stored, so it is asked for again until `SetLang` saves one.
    if (lang.empty()) lang = FrameworkHost::Sdk()->GetLangType();
    if (lang.empty()) return false;
    Global::Get().lang = std::move(lang);
    return true;
}

void Utils::SetLang(Text lang) {
    Global::Get().lang = lang;
    SetString(kLanguageKey, lang);
    Settings::Save();
}

void Utils::CopyToClipboard(Text text) {
    FrameworkHost::Sdk()->WriteClipboard(text);
    ShowToast("string_guanzhugongzhonghao");
}

// The name is ignored: the game itself is asked to quit.
void Utils::killProcess(Text /*processName*/) { FrameLoop::RequestQuit(); }

// Adds to `list` without clearing it, a folder's own files before those of its subfolders, and
// leaves out .meta files.
void Utils::GetAllFiles(Text dir, std::vector<std::string>& list) {
    for (std::string& file : Files::List(dir)) {
        if (!file.ends_with(".meta")) list.push_back(std::move(file));
    }
    for (const std::string& folder : Files::ListFolders(dir)) GetAllFiles(folder, list);
}

}  // namespace Fish
