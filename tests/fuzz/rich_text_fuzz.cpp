// A label's text, which other players and servers choose: tags read, shaped, broken into lines and fitted to a box.
// The first byte picks the settings.
#include "platform/core/error.h"
#include "platform/ui/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) return 0;
    Platform::TextSettings settings;
    settings.box = {0, 0, 320, 120};
    settings.wrap = data[0] & 1;
    settings.truncate = data[0] & 2;
    settings.bestFit = data[0] & 4;
    settings.richText = !(data[0] & 8);
    settings.size = 8 + data[0] / 16 * 4;
    try {
        const Platform::TextLayout layout({reinterpret_cast<const char*>(data + 1), size - 1}, settings);
        layout.CharacterAt({10, 10});
        layout.LinkAt({100, 60});
    } catch (const Platform::Error&) {
    }
    return 0;
}
