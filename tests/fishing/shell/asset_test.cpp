/*
 * Checks how templates and texts are found by short names, loaded, placed and pooled, against two
 * small packages built by the fixture. The fish package is open from the constructor, while the
 * base package opens only in Start, which then reads the template manifest. A test that needs more
 * base files must therefore write them before calling Start.
 */
#include "fishing/shell/asset.h"

#include "fishing/shell/fps.h"
#include "fishing/shell/object_pool.h"
#include "platform/ui/rect_transform.h"
#include "shell_fixture.h"
#include "support/test_package.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;

class FishingAssets : public ShellTest {
protected:
    FishingAssets() {
        fish.Write("Assets/Fishes/eel.template", R"({"name": "x", "position": [1, 2, 3]})")
            .Write(
                "Assets/GameRes/UIPanel/Template/shop/item.template",
                R"({"name": "x", "active": false, "components": {"RectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-5, -6]}}})")
            .Open();
    }

    void Start(std::string_view manifest = "eel\tAssets/Fishes/eel.template") {
        base.Write("Assets/GameRes/Config/TemplateManifest.bytes", manifest).Open();
        Asset::InitAsset();
    }

    TestPackage base{"BasePackage"};
    TestPackage fish{"FishPackage"};
};

TEST_F(FishingAssets, FindTextsByTheirShortNames) {
    const Texts paths{"ct/ct_fish", "json/cj_public", "path_portrait", "tracks/ct"};
    for (const std::string& path : paths) base.Write("Assets/GameRes/Config/" + path + ".txt", path);
    Start();
    for (const std::string& path : paths) EXPECT_EQ(Asset::LoadText(Split(path, '/').back(), "Config"), path);
    EXPECT_EQ(Asset::LoadText("0", "Config"), std::nullopt);
    EXPECT_EQ(logged.Errors(), Texts{"加载配置资源失败 : Assets/GameRes/Config/tracks/0"});
}

// Start throws at the second "a", yet the rows before it stay usable and "d" is never reached. The
// comment, the blank line and "c", which has no path, add nothing; the third column of "b" is
// ignored.
TEST_F(FishingAssets, ReadTheManifestUpToARepeatedName) {
    EXPECT_THROW(Start("a\tp1\r\n // x\ty\n  \nb\tp2\textra\nc\na\tp3\nd\tp4"), KeyError);
    EXPECT_EQ(Asset::GetIncludeNameKeyAssetPaths(""), (Texts{"p1", "p2"}));
    EXPECT_EQ(Asset::GetTemplatePath("effect_boss", "b"), "p2");
    EXPECT_EQ(Asset::GetTemplatePath("ui_ui_x", "b"), "Assets/GameRes/UIPanel/Template/x/b");
    EXPECT_EQ(Asset::GetTemplatePath("other", "b"), "");
    EXPECT_THROW(Start(""), FormatError);
}

TEST_F(FishingAssets, PlaceInstancesAsAuthoredAndReleaseTheirHandles) {
    Start();
    const auto parent = SceneObject::Create("parent");
    RectTransform::Of(parent)->SetSize({200, 100});
    parent->SetLocalScale(Vec3(2));
    const auto eel = Asset::LoadTemplate(parent, "fishes", "eel");
    EXPECT_EQ(eel->Path(), "parent/eel");
    EXPECT_EQ(eel->LocalPosition(), Vec3(1, 2, 3));

    const auto item = Asset::LoadTemplate(parent, "ui_shop", "item");
    // The anchor at the parent's top right corner lies (100, 50) from its centre, and adding (-5,
    // -6) gives (95, 44). The parent's scale of 2 does not enter a local position.
    EXPECT_EQ(item->LocalPosition(), Vec3(95, 44, 0));
    const auto handle = item->Get("HandleWatch")->GetComponent<AutoReleaseHandle>()->Handle;
    EXPECT_TRUE(handle->IsValid());
    DestroyNow(item);
    EXPECT_FALSE(handle->IsValid());

    EXPECT_THROW(Asset::LoadTemplate({}, "shop", "item"), ArgumentError);
    // The last argument turns off the error log, so only "loud" is reported below.
    EXPECT_FALSE(Asset::LoadTemplate({}, "ui_shop", "quiet", false));
    EXPECT_FALSE(Asset::LoadTemplate<FPS>({}, "ui_shop", "loud"));
    EXPECT_EQ(logged.Errors(), Texts{"加载预制体资源失败 : Assets/GameRes/UIPanel/Template/shop/loud"});
}

TEST_F(FishingAssets, AreReusedOldestFirstUnlessDestroyed) {
    Start();
    ObjectPool& pool = ObjectPool::GetInstance();
    const auto take = [&pool] { return pool.GetTemplate("key", "fish", "eel", {}); };
    const std::array eels{take(), take(), take()};
    for (const auto& eel : eels) pool.RecycleTemplate("key", eel);
    EXPECT_FALSE(eels[0]->IsActiveSelf());
    DestroyNow(eels[2]);

    EXPECT_TRUE(take() == eels[0] && eels[0]->IsActiveSelf());
    // The eel template has no FPS component, so the pool has to supply one on the reused object.
    EXPECT_TRUE(pool.GetTemplate<FPS>("key", "fish", "eel", {})->Node() == eels[1]);
    // Only the destroyed eels[2] was left in the pool, so this must yield a new instance.
    EXPECT_TRUE(take());
}

}  // namespace
}  // namespace Fish
