#pragma once

#include <gtest/gtest.h>

#include "fishing/shell/account/framework_host.h"
#include "fishing/shell/account/variants.h"
#include "fishing/shell/boot/fsm_manager.h"
#include "fishing/shell/boot/game_destroy.h"
#include "platform/scene/scene.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/ui/label.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/temp_dir.h"

namespace Testing {

/// The built sample on a content server, and a device that has none of it yet.
class LaunchTest : public testing::Test {
protected:
    static constexpr char kFolder[] = "/content/1.510n/android/";

    /// The hall, as far as the game asks it to log the player in. Once the rules have their content, they ask.
    struct Hall : Fish::DuRavoAndroidInterface {
        void loginByType(Text /*typeName*/) override { ++logins; }
        int logins = 0;
    };

    LaunchTest() {
        using namespace Platform;
        server.ServeFolder(kFolder, remote);
        Deployment::Use({{"packageKey", Trim(Files::ReadText(Folders::ReadOnly() + "/../keys/package.key.pub"))},
                         {"fishing",
                          {{"cdnUrl1", server.Url("/content/")},
                           {"agreementUrl", server.Url()},
                           {"bootBackgroundUrl", server.Url("/boot_bg.jpg")}}}});
        Fish::FrameworkHost::Instance()->Install(hall);
    }
    ~LaunchTest() override { TearDownGame(); }

    static void TearDownGame() {
        Fish::GameDestroy::DestroyAll();
        Fish::GameDestroy::DestroyPlatformServices();
        RunFrames();
    }

    static bool Appears(std::string_view path) {
        return RunUntil([&] { return static_cast<bool>(Platform::Scene::Find(path)); }, 20);
    }
    static std::string TextOf(std::string_view path) {
        return Platform::Scene::Find(path)->GetComponent<Platform::Label>()->Text();
    }

    TempData data;
    const std::string remote = Platform::Folders::ReadOnly() + "/../content/remote";
    HttpServer server;
    Logged logged;
    const Platform::Ref<Hall> hall = Platform::Make<Hall>();
};

}  // namespace Testing
