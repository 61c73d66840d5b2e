/*
 * Grows a font atlas on demand: `Find` notes each character that is missing, and `Update` bakes
 * all the sizes anew and hands the picture to the texture. `Update` frees the old fonts, so a
 * pointer from `Find` holds only until the next bake.
 */
#include "platform/gui/gui_fonts.h"

#include "platform/gui/gui.h"
#include "platform/storage/files.h"
#include "platform/ui/text/font.h"

namespace Platform::Gui {

GuiFonts::GuiFonts() : file(Files::Read(Font::kDefaultFile)) {
    atlas.Flags = ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    // Gives the first bake a font even if nothing else has been asked for.
    Find(Style().fontSize, U' ');
}

const ImFont* GuiFonts::Find(int size, char32_t code) {
    if (code > IM_UNICODE_CODEPOINT_MAX) return nullptr;
    Size& entry = sizes[size];
    if (!entry.wanted.GetBit(code)) {
        entry.wanted.SetBit(code);
        // Printable ASCII comes along with any new character, which spares later bakes.
        for (char32_t ascii = U' '; ascii <= U'~'; ++ascii) entry.wanted.SetBit(ascii);
        isStale = true;
    }
    // A character that the file lacks stays null but is already marked as wanted, so it does not
    // cause a bake in every pass.
    return entry.font && entry.font->FindGlyphNoFallback(code) ? entry.font : nullptr;
}

void GuiFonts::Update() {
    if (!std::exchange(isStale, false)) return;
    atlas.Clear();
    for (auto& [size, entry] : sizes) {
        entry.ranges.clear();
        entry.wanted.BuildRanges(&entry.ranges);
        ImFontConfig config;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        entry.font =
            atlas.AddFontFromMemoryTTF(file.data(), file.size(), size * kLineHeight, &config, entry.ranges.Data);
        // Said any earlier, this makes the atlas copy the file for each size.
        atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    }

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture picture(width, height, 1);
    std::copy_n(coverage, picture.pixels.size(), picture.pixels.begin());
    texture->SetPicture(std::move(picture));
}

}  // namespace Platform::Gui
