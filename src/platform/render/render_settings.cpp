/*
 * Holds the process-wide settings and the list of sorting layers. Each is made on first use and
 * then shared, so a change reaches every reader. A layer's id is its index in a list that only
 * grows, so an id once given stays valid.
 */
#include "platform/render/render_settings.h"

#include "platform/core/lasting.h"

namespace Platform {
namespace {

std::vector<std::string>& LayerNames() {
    static Lasting<std::vector<std::string>> names(1, "Default");
    return *names;
}

}  // namespace

Quality& Quality::Current() {
    static Quality quality;
    return quality;
}

Atmosphere& Atmosphere::Current() {
    static Atmosphere atmosphere;
    return atmosphere;
}

void SortingLayers::Define(const std::vector<std::string>& names) {
    for (const std::string& name : names) IdOf(name);
}

int SortingLayers::IdOf(std::string_view name) {
    if (name.empty()) return 0;
    auto& names = LayerNames();
    const auto id = std::ranges::find(names, name) - names.begin();
    // A failed search gives the list's size, which is the index that the appended name takes: 1
    // when only "Default" is there.
    if (id == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(id);
}

std::string SortingLayers::NameOf(int id) { return id >= 0 && id < std::ssize(LayerNames()) ? LayerNames()[id] : ""; }

}  // namespace Platform
