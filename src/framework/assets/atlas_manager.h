#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/core/component_singleton.h"
#include "platform/render/sprite_atlas.h"

namespace VelKit {

/// Finds the hall's sprite atlases by tag, for scripts and for sprites that wait for theirs. An unknown tag is logged,
/// and never calls back.
class AtlasManager : public ComponentSingleton<AtlasManager> {
public:
    using Answer = Platform::SpriteAtlas::Answer;

    void OnEnable() override;
    void OnDisable() override;

    void init() { InitAtlasPathMap(); }
    /// Learns the atlases that the hall's package tags "atlas".
    void InitAtlasPathMap();
    std::optional<std::string> GetAtlasFullName(const std::string& name) const;

    /// Loads an atlas and keeps it until `DestroyAll`.
    void PreCachedAtlas(const std::string& tag, Callback action = {});
    /// Answers at once with a kept atlas; any other is loaded, and not kept.
    void getSpriteAtlas(const std::string& tag, const Answer& action);

    /// Lets go of the kept atlases.
    void DestroyAll() { atlascache.clear(); }
    /// Also forgets the paths.
    void Close();

protected:
    void DropReferences() override;

private:
    void OnAtlasRequested(const std::string& tag, const Answer& action) { getSpriteAtlas(tag, action); }

    std::map<std::string, Ref<Platform::SpriteAtlas>> atlascache;  ///< By path.
    std::map<std::string, std::string> atlasPaths;
};

}  // namespace VelKit
