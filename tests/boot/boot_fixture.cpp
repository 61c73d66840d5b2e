/*
 * Builds a small but complete app for the boot tests: settings that point at a local server, a
 * loading screen, a packed hall and the wiring. The constructor prepares all this but starts
 * nothing; Launch creates the scene, and LaunchIntoHall also waits until the hall is ready. The
 * packed scripts replace the real interface with a recorder, which TakeCalls reads and empties.
 * Host commands are gathered in a list from the constructor onwards.
 */
#include "boot/boot_fixture.h"

#include "app/wiring/wiring.h"
#include "boot/script/lua_loader.h"
#include "boot/startup/loading_manager.h"
#include "boot/startup/main.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/scene/template.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Testing {

using namespace Halmora;
using namespace Platform;

namespace {

constexpr char kUiRoot[] = R"({"name": "UIRoot", "children": [
    {"name": "UICamera1", "components": {"Camera": {"orthographic": true}}},
    {"name": "UICanvas1", "components": {"UIStackManager": {}, "UILayerManager": {}, "UIBgManager": {}}}]})";

// This is not valid JSON until the constructor has put kButtons in place of both BUTTONS marks.
constexpr char kLoadingUi[] = R"({"name": "LoadingUI", "children": [{"name": "Canvas", "children": [
    {"name": "down", "children": [
        {"name": "mProdes1", "components": {"Label": {}}},
        {"name": "ProRootNode", "components": {"RectTransform": {"sizeDelta": [600, 4]}},
         "children": [{"name": "mProNode", "components": {"RectTransform": {}}}]}]},
    {"name": "PopWindow", "active": false, "children": [BUTTONS,
        {"name": "bg", "children": [{"name": "Image", "children": [{"name": "Text", "components": {"Label": {}}}]}]}]},
    {"name": "UpPopWindow", "active": false, "children": [BUTTONS]},
    {"name": "btn_ok", "components": {"Button": {}}},
    {"name": "ui_btn_service", "components": {"Button": {}}}]}]})";

constexpr char kButtons[] = R"({"name": "ui_node_btns", "children": [
    {"name": "ui_btn_1", "components": {"Button": {}}}, {"name": "ui_btn_2", "components": {"Button": {}}}]})";

// Reading any name from a Recorder gives a function that notes its own call. The count from select
// includes nil arguments, so f(nil, 1) is noted as "f(nil,1)".
constexpr char kRecorder[] = R"lua(
    local calls = {}
    function TakeCalls()
        local taken = table.concat(calls, " ")
        calls = {}
        return taken
    end
    function Recorder()
        return setmetatable({}, {__index = function(_, name)
            return function(...)
                local texts = {}
                for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
                calls[#calls + 1] = name .. "(" .. table.concat(texts, ",") .. ")"
            end
        end})
    end
    LuaUIManager = Recorder()
    LuaUIConfig = {}
)lua";

}  // namespace

BootTest::BootTest() {
    const std::string base = server.Url("/");
    Deployment::Use(JsonObject{
        {"packageKey", TestPackage::PublicKey()},
        {"liveStreamMarker", "live"},
        {"content", {{"host", server.Url()}, {"fallbackHost", server.Url()}}},
        {"hall", {{"loginUrl", base}, {"sdkLoginUrl", base}, {"testLoginUrl", base + "test/"}, {"biServerUrl", base}}},
        {"customerService", {{"domain", "help.invalid"}, {"appId", "help"}}},
        {"tokenCodec", {{"key", "8 chars!"}, {"prefix", "before"}, {"suffix", "and eighteen after"}}},
    });
    Files::WriteText(Folders::ReadOnly() + "/Resources/LoadingUI.template", Replace(kLoadingUi, "BUTTONS", kButtons));

    // Recorder is a global that LuaInit.lua defines, so that script has to run before this one.
    content.Write(PackedScriptLocation("Data/GameData.lua"), "return Recorder()");
    content.Write("Assets/AssetsMJ/ABRes/UIConfigs/UIConfigs.json", "{}");
    Publish("first");
    ServeContent();

    WireFramework();
    WireNet();
    WireToBoot();
    Host::OnCommand() += [this](const Json& command) { commands.push_back(command); };
}

// The body runs before the members are destroyed, so the server and the folders still exist while
// the app shuts down.
BootTest::~BootTest() { FrameLoop::ShutDown(); }

void BootTest::Publish(const std::string& edition) {
    // The recorder goes in as an argument and not as part of the format, since its braces would be
    // read as placeholders. The edition lands in a quoted Lua string and must not contain an
    // apostrophe.
    content.Write(PackedScriptLocation("LuaInit.lua"), fmt::format("Edition = '{}' {}", edition, kRecorder));
    content.Write("Assets/Version/version.json", WriteJson(JsonObject{{"version", edition}}));
    content.Pack();
}

void BootTest::Launch() {
    // The name is set on the clone so that paths such as "UIRoot/UICamera1" are found. The root
    // has to stand before Main starts.
    Instantiate(ReadTemplate(ParseJson(kUiRoot), "UIRoot"))->SetName("UIRoot");
    SceneObject::Create("Main")->AddComponent<Main>();
    RunFrames();
}

bool BootTest::ReachesHall() {
    return RunUntil([] { return LoadingManager::Instance()->isAbInitOk; }, 15);
}

void BootTest::LaunchIntoHall() {
    Launch();
    // A failed ASSERT leaves only this function, and the calling test goes on. Reading the calls
    // here also empties the record, so a test sees only what comes after the launch.
    ASSERT_TRUE(ReachesHall());
    ASSERT_EQ(TakeCalls(), "initABOK()");
}

std::string BootTest::Lua(const std::string& chunk) {
    const Value::Array results = LuaManager::Instance()->lua->DoString(chunk);
    // A chunk without results gives an empty text.
    return results.empty() ? "" : results.front().ToString();
}

std::vector<Json> BootTest::Commands(std::string_view cmd) const {
    // Works on a copy, so the full list stays and the order of sending is kept.
    std::vector<Json> named = commands;
    std::erase_if(named, [&](const Json& command) { return TextForm(Member(command, "cmd")) != cmd; });
    return named;
}

size_t BootTest::RequestsFor(std::string_view pathPart) const {
    // Counts by part of the path over all requests the server has noted: "/quick" also counts
    // "/quick/file".
    return std::ranges::count_if(server.Requests(),
                                 [&](const auto& request) { return Contains(request.path, pathPart); });
}

}  // namespace Testing
