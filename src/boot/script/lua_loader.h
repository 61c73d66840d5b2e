#pragma once

#include "platform/script/lua_file_source.h"

namespace Halmora {

/// Where the hall's package holds a script such as "Data/GameData.lua".
std::string PackedScriptLocation(const std::string& fileName);

/// Gives the Lua state its scripts from `MJAssetWebCache`, whatever the case of their names.
class LuaLoader : public Platform::LuaFileSource {
public:
    LuaLoader() { beZip = true; }

    void paraseLuaBundle(const Bundle&) override {}
    std::optional<Platform::Bytes> ReadFile(const std::string& fileName) override { return ReadZipFile(fileName); }
    /// Throws when the cache has no such script.
    Platform::Bytes ReadZipFile(const std::string& fileName) const;
};

/// For development, when the package is loose files: reads each script as it is now, and caches nothing.
class LooseLuaLoader : public Platform::LuaResourceLoader {
public:
    std::optional<Platform::Bytes> ReadFile(const std::string& fileName) override;
};

}  // namespace Halmora
