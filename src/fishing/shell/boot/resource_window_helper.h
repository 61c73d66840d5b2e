#pragma once

#include <string>

#include "platform/core/format.h"

namespace Fish {

/// The boot window's texts, from the built-in resource "BootLang": the language table is not downloaded yet. After two
/// lines of headings, each line is a key and its texts for "CN", "TW" and "EN", with tabs between them.
struct ResourceWindowHelper {
    /// Loads the table, unless it is loaded. A short line, or a key's second one, is logged and left out.
    static void InitLang();
    static void Clear();

    /// In the language `Global::Get().lang`. A missing key is logged as an error, and stands for itself.
    static std::string GetLang(const std::string& key);
    /// With "{0}" filled in. A missing key gives an empty text.
    static std::string GetLang(const std::string& key, const Platform::FormatArgument& arg0);
};

}  // namespace Fish
