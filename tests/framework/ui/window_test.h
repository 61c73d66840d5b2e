/*
 * Sets up a package and a small UI scene in which windows can be opened by name. A test adds
 * templates, calls Start once to write the registry, open the package and let UIManager read the
 * paths, and then uses Open, which waits for the loads. Templates and registry entries go in
 * before Start, since it writes the registry as it stands.
 */
#pragma once

#include "framework/core/logging.h"
#include "framework/ui/ui_manager.h"
#include "platform/json/json.h"
#include "platform/scene/template.h"
#include "support/hall_package.h"

namespace Testing {

/// A hall scene with two cameras, and windows that the test registers before it calls `Start`.
class WindowTest : public HallPackageTest {
protected:
    using Window = Platform::Ref<VelKit::UIBase>;

    static std::string PathOf(const std::string& name) { return "Assets/UI/" + name + ".template"; }

    /// `components` and `children` are the JSON of the template's root.
    void AddTemplate(const std::string& name, std::string_view components, std::string_view children = "") {
        // Doubled braces are literal ones for fmt; the children go inside an array, so several
        // need commas between them.
        content.Write(PathOf(name), fmt::format(R"({{"name": "{}", "components": {{{}}}, "children": [{}]}})", name,
                                                components, children));
    }

    // The registry entry is what makes the template openable by name; AddTemplate alone leaves it
    // out.
    void AddWindow(const std::string& name, std::string_view components, std::string_view children = "") {
        AddTemplate(name, components, children);
        registry[name] = PathOf(name);
    }

    void Start() {
        VelKit::VAZizev::IsOutputConsole = true;
        content.Write("Assets/AssetsMJ/ABRes/UIConfigs/UIConfigs.json", Platform::WriteJson(registry));
        OpenPackage();
        root = Platform::Instantiate(Platform::ReadTemplate(Platform::ParseJson(kRoot), "UIRoot"));
        root->SetName("UIRoot");
        VelKit::UIManager::Init();
        const auto registering = VelKit::UIManager::Instance()->StartRoutine(VelKit::UIManager::RegisterUIPath());
        // A failed assertion leaves Start but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !registering.IsRunning(); }));
    }

    /// The window that the open calls back with, if it does.
    Window Open(const std::string& name, const Platform::Value& parameter = {}, int cameraKey = 1) {
        // Shared with the callback, so it stays valid if that runs after Open has returned.
        // Without a callback the result is a null reference.
        const auto opened = std::make_shared<Window>();
        VelKit::UIManager::OpenUIAsyn(
            name, [opened](const Window& window) { *opened = window; }, parameter, cameraKey);
        FinishLoads();
        return *opened;
    }

    Platform::JsonObject registry;
    Platform::Ref<Platform::SceneObject> root;

private:
    // Camera 2 starts inactive and has no canvas, which is the state the second-camera test begins
    // from.
    static constexpr char kRoot[] = R"({"name": "UIRoot", "children": [
        {"name": "UICamera1", "components": {"Camera": {"orthographic": true}}},
        {"name": "UICamera2", "active": false, "components": {"Camera": {"orthographic": true}}},
        {"name": "UICanvas1", "components": {"UIStackManager": {}, "UILayerManager": {}, "UIBgManager": {}}}]})";
};

}  // namespace Testing
