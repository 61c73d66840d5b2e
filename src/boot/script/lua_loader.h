#pragma once

#include "platform/script/lua_file_source.h"

namespace Halmora {

/// Gives the Lua state its scripts from `MJAssetWebCache`, whatever the case of their names.
class LuaLoader : public Platform::LuaFileSource {
public:
    LuaLoader() { beZip = true; }

    void paraseLuaBundle(const Bundle&) override {}
    std::optional<Platform::Bytes> ReadFile(const std::string& fileName) override { return ReadZipFile(fileName); }
    /// Throws when the cache has no such script.
    Platform::Bytes ReadZipFile(const std::string& fileName) const;
};

}  // namespace Halmora
