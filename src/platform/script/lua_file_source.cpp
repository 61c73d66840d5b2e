#include "platform/script/lua_file_source.h"

#include "platform/core/text.h"
#include "platform/packages/resources.h"
#include "platform/storage/files.h"

namespace Platform {

void LuaFileSource::AddSearchPath(std::string folder) {
    if (std::ranges::count(searchPath, folder) == 0) searchPath.push_back(std::move(folder));
}

void LuaFileSource::Dispose() {
    searchPath.clear();
    bundled.clear();
}

void LuaFileSource::AddSearchBundle(const Bundle& bundle) { paraseLuaBundle(bundle); }

void LuaFileSource::paraseLuaBundle(const Bundle& bundle) {
    for (const Ref<TextAsset>& script : bundle) bundled[WithExtension(script->name)] = script;
}

std::optional<Bytes> LuaFileSource::ReadFile(const std::string& fileName) {
    const std::string name = WithExtension(fileName);
    if (const auto found = bundled.find(name); found != bundled.end()) return found->second->bytes;
    if (beZip) return {};
    for (const std::string& folder : searchPath) {
        const std::string path = Files::JoinInside(folder, name);
        if (Files::Exists(path)) return Files::Read(path);
    }
    return {};
}

std::string LuaFileSource::FindFileError(const std::string& fileName) {
    const std::string folders = beZip || searchPath.empty() ? "" : ", nor in " + Join(searchPath, " or ");
    return fmt::format("{} is in no bundle{}", WithExtension(fileName), folders);
}

std::string LuaFileSource::WithExtension(const std::string& fileName) {
    return fileName.ends_with(".lua") ? fileName : fileName + ".lua";
}

std::optional<Bytes> LuaResourceLoader::ReadFile(const std::string& fileName) {
    if (auto bytes = LuaFileSource::ReadFile(fileName)) return bytes;
    return Resources::Source().ReadFile("Lua/" + WithExtension(fileName));
}

}  // namespace Platform
