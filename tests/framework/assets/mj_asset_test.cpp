#include "framework/assets/atlas_manager.h"
#include "framework/ports.h"
#include "support/hall_package.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre;

namespace {

using HallAssets = Testing::HallPackageTest;

TEST_F(HallAssets, LoadNothingBeforeTheStartAndOnlyLogAFailure) {
    const auto never = [](const MJAsset::Handle&) { FAIL(); };
    MJAsset::LoadAssetObject(kLastInLine, never);
    EXPECT_FALSE(MJAsset::LoadTextAsset(kLastInLine));

    OpenPackage();
    MJAsset::LoadAssetObject("", never);
    MJAsset::LoadAssetObject("Assets/missing", never);
    FinishLoads();
    EXPECT_FALSE(MJAsset::LoadBytes("Assets/missing"));
    EXPECT_EQ(MJAsset::LoadTextAsset(kLastInLine)->Text(), "last");
    EXPECT_THAT(logged.Errors(), ElementsAre("加载资源失败 : Assets/missing", "加载Bytes资源失败 : Assets/missing"));
}

TEST_F(HallAssets, HoldEachHandleUntilItsOwnCleanUp) {
    content.Write("Assets/UI/Door.template", R"({"name": "root"})");
    OpenPackage();
    int collections = 0;
    FrameworkPorts::Get().scripts.collectGarbage = [&] { ++collections; };

    Ref<SceneObject> door;
    MJAsset::Handle watched, cached, kept;
    MJAsset::LoadTemplate("Assets/UI/Door.template",
                          [&](const Ref<SceneObject>& instance, const MJAsset::Handle& handle) {
                              door = instance;
                              watched = handle;
                          });
    MJAsset::LoadAssetObject(kLastInLine, [&](const MJAsset::Handle& handle) { cached = handle; });
    MJAsset::LoadAssetObject(
        kLastInLine, [&](const MJAsset::Handle& handle) { kept = handle; }, true);
    FinishLoads();
    EXPECT_EQ(door->Name(), "Door");
    const auto validity = [&] {
        Testing::RunFrames();
        return std::array{watched->IsValid(), cached->IsValid(), kept->IsValid()};
    };

    MJAsset::LowMemory();
    EXPECT_THAT(validity(), ElementsAre(true, true, true));
    MJAsset::ClearMemory();
    EXPECT_THAT(validity(), ElementsAre(true, false, true));
    MJAsset::ClearAll();
    EXPECT_THAT(validity(), ElementsAre(true, false, false));
    DestroyNow(door);
    EXPECT_THAT(validity(), ElementsAre(false, false, false));
    EXPECT_EQ(collections, 2);
}

TEST_F(HallAssets, FindAtlasesByTagForScriptsAndSprites) {
    content.Write("Assets/Atlas/coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)")
        .Write("Assets/Atlas/Common.spriteatlas", R"({"folder": "."})")
        .SetRules(R"([{"match": "Assets", "tags": ["base"]}, {"match": "*.spriteatlas", "moreTags": ["atlas"]}])");
    OpenPackage();
    const auto atlases = AtlasManager::Instance();
    atlases->init();

    int answers = 0;
    const SpriteAtlas::Answer count = [&](const Ref<SpriteAtlas>& atlas) { answers += atlas->SpriteCount(); };
    SpriteAtlas::Requested()("Common", count);
    atlases->PreCachedAtlas("Common", [&] { atlases->getSpriteAtlas("Common", count); });
    atlases->getSpriteAtlas("Unknown", count);
    FinishLoads();
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(logged.Errors(), ElementsAre("加载图片失败: Unknown"));
}

}  // namespace
