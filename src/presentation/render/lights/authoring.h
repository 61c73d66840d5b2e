#pragma once

#include <string>
#include <vector>

#include "presentation/render/vocabulary.h"

/// What content carries for authoring tools. It loads, and the app does nothing with it.
namespace Halmora {

struct TextureWhitelistEntry {
    std::string path;
    int maxSizePreset = 0;
    bool isFolder = false;
};

class TextureWhitelistConfig : public Platform::Object {
public:
    std::vector<TextureWhitelistEntry> whitelistEntries;
};

class UIDebugRaycastOutline : public Component {
public:
    Color ShowColor{1, 0, 0, 1};
};

}  // namespace Halmora
