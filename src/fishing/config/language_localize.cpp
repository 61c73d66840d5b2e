#include "fishing/config/language_localize.h"

#include "fishing/config/ports.h"
#include "fishing/config/sinks.h"
#include "fishing/config/text_files.h"
#include "platform/core/lasting.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

ConfigLanguageLocalize& ConfigLanguageLocalize::Instance() {
    static Lasting<ConfigLanguageLocalize> _instance;
    return *_instance;
}

void ConfigLanguageLocalize::LoadData() {
    constexpr std::string_view kFile = "ct_language_localize";
    constexpr uint32_t kHeadingLines = 2;

    std::string content = ReadText(kFile);
    _languageLocalizeDic.clear();
    ForEachLine(kFile, std::move(content), [this](const Line& line) {
        if (line.number <= kHeadingLines || line.text.empty()) return;
        const auto text = [&](uint32_t column) { return Replace(line[column].Text(), "|", "\r\n"); };
        Insert(_languageLocalizeDic, line[0], {.CN = text(1), .TW = text(2), .EN = text(3)}, Duplicate::Fails);
    });
}

std::string ConfigLanguageLocalize::GetLocalizeTranslate(std::string_view key) const {
    std::string written = Replace(Replace(key, "\r", ""), "\n", "|");
    const auto found = _languageLocalizeDic.find(written);
    if (found == _languageLocalizeDic.end()) return written;

    const auto& setting = ConfigPorts::Get().language;
    const std::string language = setting ? setting() : "";
    if (language == "CN") return found->second.CN;
    return language == "TW" ? found->second.TW : found->second.EN;
}

}  // namespace Fish
