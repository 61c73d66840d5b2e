#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/text/font.h"

namespace Platform {

/// What the tags around a character say of it. What they leave open, the label decides.
struct TextStyle {
    std::optional<Color> color;
    std::optional<float> size;
    FontStyle face = FontStyle::Normal;
};

struct StyledCharacter {
    char32_t code = 0;
    int sourceIndex = 0;  ///< In the text as written, tags included, in UTF-16 units.
    TextStyle style;
};

/// The characters between `<link=id>` and `</link>`. It counts shown characters, so tags take no place.
struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int length = 0;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;
    int sourceLength = 0;
};

StyledText ReadPlainText(std::string_view text);

/// Reads `<b>`, `<i>`, `<color=#rrggbb>`, `<size=30>` and `<link=id>`. A tag that is never closed lasts to the end.
/// Anything else in angle brackets is ordinary text.
StyledText ReadMarkup(std::string_view text);

}  // namespace Platform
