#pragma once

#include <string>
#include <string_view>

#include "platform/core/ordered_map.h"

namespace Fish {

/// The table that holds each text in three languages, side by side.
class ConfigLanguageLocalize {
public:
    struct LanguageLocalize {
        std::string CN;
        std::string TW;
        std::string EN;
    };

    /// Loaded on first use. After a failed load, the next use tries again.
    static ConfigLanguageLocalize& Instance();

    void LoadData();

    /// The text in the fishing game's language. A key without one comes back with "|" for each line break.
    std::string GetLocalizeTranslate(std::string_view key) const;

    ConfigLanguageLocalize() { LoadData(); }

private:
    Platform::OrderedMap<std::string, LanguageLocalize> _languageLocalizeDic;
};

}  // namespace Fish
