// Rules that log every call. The environment's PROBE says what is wrong with them.
#include <cstdlib>

#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "platform/core/describe.h"
#include "platform/core/log.h"
#include "platform/script/code_module.h"

using namespace Platform;

namespace {

// Tests for null first, because a string view must not be compared with a null pointer. The
// variable is read at each call, so it may be set after the module was loaded.
bool Is(std::string_view fault) { return std::getenv("PROBE") && std::getenv("PROBE") == fault; }

struct Map : Object {
    int32_t width = 4;
};

// Built while the module loads, so the class can be found by name before any entry method runs.
// The two forms of Cell differ in their parameter types, and the -1 shows when the wrong one was
// chosen.
const Bindings kBindings([] {
    Describe<Map>("HotGame.Map")
        .Field("width", &Map::width)
        .Property("area", [](const Map& self) { return self.width * self.width; })
        .Method("Cell", [](Map&, float, float) { return -1; })
        .Method("Cell", [](Map& self, int32_t x, int32_t y) { return y * self.width + x; });
});

}  // namespace

void DescribeEntryClass(EntryClass& entry) {
    entry.name = "HotGame.Main";
    entry.Method(
        "Start", +[] { Log::Info("> Start"); });
    entry.Method(
        "Update", +[] { Log::Info("> Update"); });
    entry.Method(
        "Destroy", +[] { Log::Info("> Destroy"); });
    // Asked before Start; false keeps the game from starting.
    entry.Method(
        "CheckReleaseDLL", +[] { return !Is("debug"); });
    entry.Method(
        "SetPlatformDefine", +[](const std::string& name) { Log::Info("> " + name); });
    entry.Method(
        "CreateBehaviour", +[](const Ref<Component>&, const std::string& name) { Log::Info("> new " + name); });
    entry.Method(
        "DestroyBehaviour", +[](const Ref<Component>&) { Log::Info("> gone"); });
    // Leaves out GetBehaviour alone, so the binding fails on a single missing method.
    if (Is("incomplete")) return;
    entry.Method(
        "GetBehaviour", +[](const Ref<Fish::HotUpdateBehaviour>& host) { return Value(host->ClassName); });
}
