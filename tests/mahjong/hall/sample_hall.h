/*
 * Gives hall tests a running UI without the sample's scripts. The constructor opens the sample
 * package, builds the UI root, starts the UI manager and waits until window paths and effect
 * configurations have loaded. The static helpers then open windows, click nodes, read labels and
 * inject server messages. The order in the constructor matters, since each step builds on what the
 * earlier ones set up.
 */
#pragma once

#include "framework/assets/mj_asset.h"
#include "framework/core/logging.h"
#include "framework/ui/host_ui_base.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/hall/config/mj_config_manager.h"
#include "mahjong/hall/messages/net_work_wrapper.h"
#include "platform/scene/template.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "support/logged.h"
#include "support/net_test.h"
#include "support/test_package.h"

namespace Testing {

/// The sample's host windows and configurations on a canvas, without its scripts.
class SampleHall : public NetTest {
protected:
    using Window = Platform::Ref<VelKit::HostUIBase>;
    using Texts = std::vector<std::string>;

    SampleHall() {
        using namespace Platform;
        using VelKit::UIManager;
        VelKit::VAZizev::IsOutputConsole = true;
        package = OpenSamplePackage(VelKit::MJAsset::kPackageName);
        VelKit::MJAsset::InitAsset();
        // SetName gives the instance the exact name UIRoot, whatever Instantiate called it.
        Instantiate(ReadTemplate(ParseJson(kRoot), "UIRoot"))->SetName("UIRoot");
        UIManager::Init();
        // Registration runs as a routine over later frames, so the wait below has to pass before a
        // test opens a window.
        UIManager::Instance()->StartRoutine(UIManager::RegisterUIPath());
        Halmora::MJConfigManager::Instance()->Init();
        EXPECT_TRUE(RunUntil(
            [] { return !UIManager::UIConfig().empty() && Halmora::MJConfigManager::Instance()->GetEffectsConfig(); }));
    }

    template <class T = VelKit::HostUIBase>
    static Platform::Ref<T> Open(const std::string& name, const Platform::Value& parameter = {}) {
        Platform::Ref<T> opened;
        VelKit::UIManager::OpenUIAsyn(
            name, [&](const Platform::Ref<VelKit::UIBase>& window) { opened = window.As<T>(); }, parameter);
        // The callback may come frames after the call, so the window is returned only once it has
        // been handed over.
        EXPECT_TRUE(RunUntil([&] { return !opened.IsEmpty(); }));
        return opened;
    }

    /// Waits until the window is open and has started.
    static Window Await(const std::string& name) {
        EXPECT_TRUE(RunUntil([&] { return bool(VelKit::UIManager::GetOpenUI(name)); }));
        RunFrames();
        return VelKit::UIManager::GetOpenUI(name).As<VelKit::HostUIBase>();
    }

    static void Click(const Platform::Ref<Platform::SceneObject>& node) {
        // Emits the signal directly, without a pointer event or hit test, so a node can be clicked
        // even when something covers it.
        node->GetComponent<Platform::Button>()->clicked();
    }
    static std::string TextOf(const Window& window, const std::string& node) {
        return window->GetUIComponent<Platform::Label>(node)->Text();
    }
    // `result` is inserted unquoted and must itself be JSON text. Receive("game", "{}") dispatches
    // {"cmd": "game", "result": {}}.
    static void Receive(const std::string& cmd, std::string_view result) {
        Halmora::NetWorkWrapper::Instance()->DispatchMsg(fmt::format(R"({{"cmd": "{}", "result": {}}})", cmd, result));
    }

    // Members are built before the constructor body runs, so errors logged during set-up count in
    // a test's expectations too.
    Logged logged;
    Platform::Ref<Platform::Package> package;

private:
    static constexpr char kRoot[] = R"({"name": "UIRoot", "children": [
        {"name": "UICamera1", "components": {"Camera": {"orthographic": true}}},
        {"name": "UICanvas1", "components": {"UIStackManager": {}, "UILayerManager": {}, "UIBgManager": {}}}]})";
};

}  // namespace Testing
