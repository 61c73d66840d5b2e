#pragma once

#include <gtest/gtest.h>

#include "boot/script/lua_manager.h"
#include "platform/json/json.h"
#include "support/frames.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/temp_dir.h"
#include "support/test_package.h"

namespace Testing {

/// The wired app in a bare first scene, with a content server and a small hall package. The package's scripts write
/// down every call that the host makes to them.
class BootTest : public testing::Test {
protected:
    static constexpr char kHallFolder[] = "/zentil/MJRES_KEMO/release/6.1210/android/";

    BootTest();
    ~BootTest() override;

    /// Packs a version of the hall whose scripts have this text in their global `Edition`.
    void Publish(const std::string& edition);
    void ServeContent() { server.ServeFolder(kHallFolder, content.Remote()); }

    void Launch();
    [[nodiscard]] static bool ReachesHall();
    void LaunchIntoHall();

    /// The first result of a chunk, as text.
    static std::string Lua(const std::string& chunk);
    /// The calls since the last look, such as "CreateTips(hello,2)", joined by blanks.
    static std::string TakeCalls() { return Lua("return TakeCalls()"); }

    /// The host commands of that name that were sent so far.
    std::vector<Platform::Json> Commands(std::string_view cmd) const;
    size_t RequestsFor(std::string_view pathPart) const;

    TempData data{TempData::ReadOnly::Empty};
    Logged logged;
    HttpServer server;
    TestPackage content{"VaDodivur"};

private:
    std::vector<Platform::Json> commands;
};

}  // namespace Testing
