// Rules with just the island classes that the gizmos read.
#include <map>

#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "platform/core/describe.h"
#include "platform/script/code_module.h"

using namespace Platform;

namespace {

struct Fog : Object {
    std::vector<Vec2> points{{-2, 2}};
    float transitionWidth = 1;
};

struct Agent : Object {
    std::vector<Vec3> path{{-3, -2, 0}, {3, -2, 0}};
};

struct Map : Object {};

struct Pathfinding : Object {
    // The key holds x above the low 16 bits and y in them, as a signed number: 65536 - 4 = 65532.
    std::map<int32_t, bool> walkable{{4 * 65536 + 65532, false}};  // (4, -4)
};

// These strings are the contract with the gizmos and with GetBehaviour: a class or field is found
// by its text alone, so a renamed one fails at run time and not in the build.
const Bindings kBindings([] {
    Describe<Fog>("HotGame.SDFFogRenderer")
        .State("_revealedPoints", &Fog::points)
        .State("transitionWidth", &Fog::transitionWidth);
    Describe<Agent>("HotGame.IsometricNavAgent").State("_currentPath", &Agent::path);
    Describe<Map>("HotGame.IslandBuilderMapController").Method("IsOccupied", [](Map&, int32_t i, int32_t) {
        return i == 1;
    });
    Describe<Pathfinding>("HotGame.IsometricPathfinding").State("walkable", &Pathfinding::walkable);
});

// ClassName has to be one of the classes described above: "SDFFogRenderer" gives a Fog. The object
// is new on each call, so nothing written to it shows up in the next one.
Value GetBehaviour(const Ref<Fish::HotUpdateBehaviour>& host) {
    return Class::Find("HotGame." + host->ClassName)->Create();
}

}  // namespace

// Apart from GetBehaviour, the entry points are stubs that accept the call and keep no state.
void DescribeEntryClass(EntryClass& entry) {
    entry.name = "HotGame.Main";
    for (const char* name : {"Start", "Update", "Destroy"})
        entry.Method(
            name, +[] {});
    entry.Method(
        "CheckReleaseDLL", +[] { return true; });
    entry.Method(
        "SetPlatformDefine", +[](const std::string&) {});
    entry.Method(
        "CreateBehaviour", +[](const Ref<Component>&, const std::string&) {});
    entry.Method(
        "DestroyBehaviour", +[](const Ref<Component>&) {});
    entry.Method("GetBehaviour", &GetBehaviour);
}
