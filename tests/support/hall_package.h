#pragma once

#include <gmock/gmock.h>

#include "framework/assets/mj_asset.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/temp_dir.h"
#include "support/test_package.h"

namespace Testing {

/// A hall package that the test fills, behind the asset facade, with settings of its own.
class HallPackageTest : public testing::Test {
protected:
    void OpenPackage() {
        package = content.Open();
        VelKit::MJAsset::InitAsset();
    }

    /// Runs frames until the loads that have started are over. They end in order, so it waits for one more.
    void FinishLoads() {
        const auto last = package->LoadAssetAsync<Platform::TextAsset>(kLastInLine);
        ASSERT_TRUE(RunUntil([&] { return last->IsDone(); }));
        RunFrames();
    }

    static constexpr char kLastInLine[] = "Assets/last.txt";

    HallPackageTest() { content.Write(kLastInLine, "last"); }

    TempData data;
    Logged logged;
    TestPackage content{VelKit::MJAsset::kPackageName};
    Platform::Ref<Platform::Package> package;
};

}  // namespace Testing
