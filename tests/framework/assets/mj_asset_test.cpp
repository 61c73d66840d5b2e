/*
 * Checks how long the asset loaders hold what they load, and what they do when a load fails. A
 * test writes its content, opens the package, starts loads and calls FinishLoads before it looks
 * at the results of handlers. Holding is seen from outside: through a handle's validity, through
 * an asset's handle count, or by whether the package still has an asset loaded after it unloaded
 * the unused ones. The loaders that lend out an asset without its handle differ in this, so a
 * table states the rule for each and one test walks through it.
 */
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "framework/assets/atlas_manager.h"
#include "framework/ports.h"
#include "platform/render/sprite_atlas.h"
#include "support/hall_package.h"

using namespace Platform;
using namespace VelKit;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using HallAssets = Testing::HallPackageTest;

/// Hears a handler's call, and whether the asset's handle still held it then. That is unknown where the handler is
/// given no asset.
using Probe = std::function<void(std::optional<bool> heldByHandle)>;

template <class T>
Delegate<void(const Ref<T>&)> Probing(const Probe& probe) {
    // An empty probe becomes an empty delegate, not a handler that does nothing, since the loaders
    // treat a load without a handler differently.
    if (!probe) return {};
    // Beside the handle, the package and the handler's argument hold it.
    return [probe](const Ref<T>& asset) { probe(asset->HandleCount() > 2); };
}

/// A loader that gives its handler the asset, not the handle.
struct Lender {
    std::string name;
    std::string extension;
    // A function and not the class itself, so that building this static table looks up no class.
    const Class& (*type)();
    // The start of the logged message. The location follows it directly.
    std::string failure;
    void (*load)(const std::string& location, const Probe& probe);
    // What the probe should be told. It is empty for a handler that gets only bytes, as these have
    // no handle count to look at.
    std::optional<bool> heldWhileHandled;
    // Whether the asset outlives UnloadUnusedAssets after a load with a handler. The next field
    // says the same for a load without one.
    bool keptWithHandler;
    bool keptWithout;

    std::string Location(std::string_view variant) const {
        // Each loader and variant gets a folder of its own, as in
        // "Assets/LoadSprite/with/asset.png". With a shared file, a handle kept by one loader
        // would hide that another had let go.
        return fmt::format("Assets/{}/{}/asset{}", name, variant, extension);
    }
};

// The last three values of a row are heldWhileHandled, keptWithHandler and keptWithout.
// LoadSprite, for one, holds its asset during the handler's call, lets it go afterwards, and keeps
// it if there was no handler.
const Lender kLenders[] = {
    {"LoadSprite", ".png", &Class::Of<Sprite>, "加载Sprite资源失败 : ",
     [](const std::string& at, const Probe& probe) { MJAsset::LoadSprite(at, Probing<Sprite>(probe)); }, true, false,
     true},
    {"LoadSpriteAsyncAtlas", ".spriteatlas", &Class::Of<SpriteAtlas>, "加载资源失败 : ",
     [](const std::string& at, const Probe& probe) { MJAsset::LoadSpriteAsyncAtlas(at, Probing<SpriteAtlas>(probe)); },
     true, false, false},
    {"LoadBytesAysnc", ".txt", &Class::Of<TextAsset>, "加载Bytes资源失败 : ",
     [](const std::string& at, const Probe& probe) {
         // Both branches name the delegate type, since a lambda and an empty delegate have no
         // common type otherwise.
         MJAsset::LoadBytesAysnc(at, probe ? Delegate<void(const Bytes&)>([probe](const Bytes&) { probe({}); })
                                           : Delegate<void(const Bytes&)>());
     },
     std::nullopt, true, true},
    {"LoadTextAssetAsync", ".txt", &Class::Of<TextAsset>, "加载LoadTextAssetAsync资源失败 : ",
     [](const std::string& at, const Probe& probe) { MJAsset::LoadTextAssetAsync(at, Probing<TextAsset>(probe)); },
     true, false, false},
    {"LoadTextAsset", ".txt", &Class::Of<TextAsset>, "加载文本资源失败 : ",
     [](const std::string& at, const Probe& probe) { MJAsset::LoadTextAsset(at, Probing<TextAsset>(probe)); }, false,
     false, true},
};

TEST_F(HallAssets, LoadNothingBeforeTheStartAndOnlyLogAFailure) {
    const auto never = [](const MJAsset::Handle&) { FAIL(); };
    // With no package open, a load neither calls its handler nor logs, and the direct form returns
    // null.
    MJAsset::LoadAssetObject(kLastInLine, never);
    EXPECT_FALSE(MJAsset::LoadTextAsset(kLastInLine));

    OpenPackage();
    MJAsset::LoadAssetObject("", never);
    MJAsset::LoadAssetObject("Assets/missing", never);
    FinishLoads();
    EXPECT_FALSE(MJAsset::LoadBytes("Assets/missing"));
    EXPECT_EQ(MJAsset::LoadTextAsset(kLastInLine)->Text(), "last");
    // Just the two missing locations are logged. The loads before the start and the one with an
    // empty location leave no message.
    EXPECT_THAT(logged.Errors(), ElementsAre("加载资源失败 : Assets/missing", "加载Bytes资源失败 : Assets/missing"));
}

TEST_F(HallAssets, HoldEachHandleUntilItsOwnCleanUp) {
    content.Write("Assets/UI/Door.template", R"({"name": "root"})");
    OpenPackage();
    int collections = 0;
    FrameworkPorts::Get().scripts.collectGarbage = [&] { ++collections; };

    Ref<SceneObject> door;
    // Three ways to be held: watched lives with the instance made from the template, cached is an
    // ordinary load, and kept is loaded with the last argument true. The latter two name the same
    // asset, yet have separate handles.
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
    // The instance is named after its file, not after the "root" inside the template.
    EXPECT_EQ(door->Name(), "Door");
    const auto validity = [&] {
        // Frames run before the handles are read, so that a release put off to a later frame shows
        // too.
        Testing::RunFrames();
        return std::array{watched->IsValid(), cached->IsValid(), kept->IsValid()};
    };

    // Each call goes a step further. LowMemory releases none of the three, ClearMemory the
    // ordinary one, and ClearAll also the kept one. The door's handle ends only with the door.
    MJAsset::LowMemory();
    EXPECT_THAT(validity(), ElementsAre(true, true, true));
    MJAsset::ClearMemory();
    EXPECT_THAT(validity(), ElementsAre(true, false, true));
    MJAsset::ClearAll();
    EXPECT_THAT(validity(), ElementsAre(true, false, false));
    DestroyNow(door);
    EXPECT_THAT(validity(), ElementsAre(false, false, false));
    // This counts over the whole test and does not tell which of the calls collected.
    EXPECT_EQ(collections, 2);
}

TEST_F(HallAssets, ReleaseOrKeepEachLentHandleByItsLoadersOwnRule) {
    constexpr char kCoin[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
    for (const Lender& lender : kLenders) {
        for (const char* variant : {"with", "without"}) {
            const std::string location = lender.Location(variant);
            // Packing draws a picture from its SVG.
            if (lender.extension == ".png") content.Write(location.substr(0, location.size() - 3) + "svg", kCoin);
            if (lender.extension == ".txt") content.Write(location, "text");
            if (lender.extension == ".spriteatlas") {
                // The atlas packs the folder it lies in, so each one needs a picture beside it.
                content.Write(location, R"({"folder": "."})")
                    .Write(fmt::format("Assets/{}/{}/coin.svg", lender.name, variant), kCoin);
            }
        }
    }
    OpenPackage();

    std::vector<std::string> failures;
    for (const Lender& lender : kLenders) {
        SCOPED_TRACE(lender.name);
        std::vector<std::optional<bool>> calls;
        const Probe probe = [&](std::optional<bool> heldByHandle) { calls.push_back(heldByHandle); };
        const std::string missing = "Assets/missing" + lender.extension;
        // The failing load gets the same probe, so a handler wrongly called for it would show up
        // as a second entry in calls.
        lender.load(missing, probe);
        lender.load(lender.Location("with"), probe);
        lender.load(lender.Location("without"), nullptr);
        FinishLoads();
        package->UnloadUnusedAssets();

        EXPECT_THAT(calls, ElementsAre(lender.heldWhileHandled)) << "Only the load that succeeds calls its handler";
        // The package has just unloaded what nobody held, so an asset that is still loaded has a
        // handle somewhere.
        EXPECT_EQ(package->IsLoaded(lender.Location("with"), lender.type()), lender.keptWithHandler);
        EXPECT_EQ(package->IsLoaded(lender.Location("without"), lender.type()), lender.keptWithout);
        failures.push_back(lender.failure + missing);
    }
    // The messages come in the order of the table, because FinishLoads ends each loader's work
    // before the next one starts.
    EXPECT_THAT(logged.Errors(), ElementsAreArray(failures));
}

TEST_F(HallAssets, KeepOneHandleForEachWarmedAssetAndNoneOnceItsPackageHasUnloadedEverything) {
    OpenPackage();
    for (int load = 0; load < 3; ++load) MJAsset::LoadTextAsset(kLastInLine, nullptr);
    FinishLoads();
    const Ref<TextAsset> text = MJAsset::LoadTextAsset(kLastInLine);
    // A handle kept for every one of the three loads would make this 5.
    EXPECT_EQ(text->HandleCount(), 3) << "ours, the package's and one kept handle's";

    package->ForceUnloadAllAssets();
    MJAsset::ClearMemory();
    // The forced unload takes away the package's hold and ClearMemory the kept handle's, which
    // leaves only text itself.
    EXPECT_EQ(text->HandleCount(), 1);
}

TEST_F(HallAssets, FindAtlasesByTagForScriptsAndSprites) {
    content.Write("Assets/Atlas/coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)")
        .Write("Assets/Atlas/Common.spriteatlas", R"({"folder": "."})")
        .SetRules(R"([{"match": "Assets", "tags": ["base"]}, {"match": "*.spriteatlas", "moreTags": ["atlas"]}])");
    OpenPackage();
    const auto atlases = AtlasManager::Instance();
    atlases->init();

    int answers = 0;
    // The atlas holds one sprite, so each answer adds 1.
    const SpriteAtlas::Answer count = [&](const Ref<SpriteAtlas>& atlas) { answers += atlas->SpriteCount(); };
    SpriteAtlas::Requested()("Common", count);
    // Asking again from inside the callback checks that the atlas can be had once the caching
    // reports that it is done.
    atlases->PreCachedAtlas("Common", [&] { atlases->getSpriteAtlas("Common", count); });
    atlases->getSpriteAtlas("Unknown", count);
    FinishLoads();
    // One answer comes from the request through SpriteAtlas and one from the call inside the
    // callback. "Unknown" gives an error and no answer.
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(logged.Errors(), ElementsAre("加载图片失败: Unknown"));
}

}  // namespace
