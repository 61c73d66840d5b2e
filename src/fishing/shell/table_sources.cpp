// The tables know nothing of the shell, so their ports get their sources here.
#include "fishing/config/ports.h"
#include "fishing/shell/asset.h"
#include "fishing/shell/global.h"
#include "platform/core/lasting.h"

namespace Fish {

ConfigPorts& ConfigPorts::Get() {
    static Platform::Lasting<ConfigPorts> ports(ConfigPorts{
        .loadText = &Asset::LoadText,
        .loadTextEx = [](std::string_view assetPath) { return Asset::LoadTextEx(std::string(assetPath)); },
        .language = [] { return Global::Get().lang; },
        .initTableRuntime = &Global::LoadTableRuntime,
    });
    return *ports;
}

}  // namespace Fish
