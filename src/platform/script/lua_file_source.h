#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/asset.h"

namespace Platform {

/// Where a Lua state gets its script files. By itself it looks in its bundles, then in the folders of its search path.
class LuaFileSource : public Object {
public:
    using Bundle = std::vector<Ref<TextAsset>>;

    bool beZip = false;  ///< Archive mode: loose files are never looked for.

    void AddSearchPath(std::string folder);

    /// Forgets its bundles and its search path.
    virtual void Dispose();
    virtual void AddSearchBundle(const Bundle& bundle);
    /// Files the bundle's scripts under their asset names. Subclasses override it by this spelling.
    virtual void paraseLuaBundle(const Bundle& bundle);

    /// The name is as the script or the host gave it ("Data/GameData", "LuaInit.lua"), with the dots of a module name
    /// turned into slashes. Returning nothing and throwing both mean that there is no such script.
    virtual std::optional<Bytes> ReadFile(const std::string& fileName);
    /// Says where a file that was not found has been looked for.
    virtual std::string FindFileError(const std::string& fileName);

protected:
    static std::string WithExtension(const std::string& fileName);

private:
    std::vector<std::string> searchPath;
    std::map<std::string, Ref<TextAsset>> bundled;
};

/// Also reads the scripts below "Lua" in the app's built-in resources.
class LuaResourceLoader : public LuaFileSource {
public:
    std::optional<Bytes> ReadFile(const std::string& fileName) override;
};

}  // namespace Platform
