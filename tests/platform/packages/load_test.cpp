/*
 * Loads assets, templates and scenes from packages and from the built-in folder, and checks how
 * long they stay loaded. References written as "@location" pull in other assets, so one load may
 * need several bundles, and an asset stays as long as a handle, an instance or another loaded
 * asset refers to it. Signpost exists to hold such references. Loads advance only while posted
 * work runs, and scenes also need frames to be stepped.
 */
#include <sstream>

#include "platform/core/describe.h"
#include "platform/core/main_thread.h"
#include "platform/packages/resources.h"
#include "platform/packages/served_package.h"
#include "platform/scene/frame_loop.h"
#include "platform/storage/folders.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Signpost : Component {
    Ref<TextAsset> text;
    Ref<SceneObject> target;
};

// Constructed during static initialisation, before the first test, because templates find the
// component and its fields by these names.
const Bindings kBindings([] {
    Describe<Signpost, Component>("Signpost").Field("text", &Signpost::text).Field("target", &Signpost::target);
});

class PackageLoad : public ServedPackage {
protected:
    static void WriteBuiltIn(const std::string& path, std::string_view text) {
        Files::WriteText(Folders::ReadOnly() + "/" + path, text);
    }

    // Each poll steps a frame and then looks; the comma discards the step's result. A failed
    // ASSERT leaves only this helper, so the calling test goes on.
    static void RunFramesUntilDone(const Ref<Operation>& operation) {
        ASSERT_TRUE(RunPostedUntil([&] { return FrameLoop::Step(0.02), operation->IsDone(); }));
    }
};

TEST_F(PackageLoad, ResolvesLocationsThroughTheManifestOnly) {
    package = content.Write("Base/hello.template", R"({"name": "hello"})").Open();
    EXPECT_EQ(TextAt("Base/more"), "more");
    // The extension picks the text, because the template added above shares the name hello.
    EXPECT_EQ(TextAt("Base/hello.txt"), "hello");
    // Asked without a type, the shared name gives the template, and the very same object as when
    // it is asked for by type.
    EXPECT_TRUE(package->LoadAssetSync("Base/hello")->AssetAs<SceneObject>());
    EXPECT_EQ(package->LoadAssetSync("Base/hello")->AssetObject(),
              package->LoadAssetSync<SceneObject>("Base/hello")->AssetObject());
    EXPECT_EQ(AsChars(package->LoadRawFileSync("Lua/main")->Data()), "print(1)");
    // A wrong type gives a failed handle, not an exception.
    EXPECT_FALSE(package->LoadAssetSync<SceneObject>("Base/more")->Succeeded());
    // Extension and case must match exactly, dots are not resolved, and a folder is no asset.
    for (const std::string location : {"Base/more.png", "base/more", "Base/../Base/more", "Base", ""}) {
        EXPECT_THAT(TextAt(location), HasSubstr("has no")) << location;
    }
}

TEST_F(PackageLoad, FetchesWhatATemplateRefersTo) {
    WriteBuiltIn("Resources/Texts/shared.txt", "built in");
    content.Write("Frames/frame.template", R"({"components": {"Signpost": {"text": "@Extra/big"}}})")
        .Write("Base/door.template", R"({"extends": "Frames/frame", "children": [
            {"name": "sign", "components": {"Signpost": {"text": "@Texts/shared"}}}]})")
        .Pack();
    Start();
    // The tag covers Base, whose door extends a template in Frames, which in turn refers to Extra.
    // The built-in text needs no download.
    EXPECT_EQ(package->CreateTagDownloader({"base"})->TotalCount(), 3);

    const auto load = package->LoadAssetAsync<Signpost>("Base/door");
    ASSERT_TRUE(Completes(load)) << load->ErrorText();
    const Ref<Signpost> door = Instantiate(load->AssetAs<Signpost>());
    EXPECT_TRUE(door->text->Text() == big);
    EXPECT_EQ(door->Node()->Get("sign")->GetComponent<Signpost>()->text,
              Resources::Load<TextAsset>("Texts/shared.txt"));
    // Loading the door fetched the bundles it needs and left the unrelated one alone.
    EXPECT_TRUE(package->NeedsDownload("Lua/main"));
}

TEST_F(PackageLoad, HandlesCompleteOnceAndReleaseHarmlessly) {
    package = content.Open();
    std::vector<std::string> heard;
    const auto listen = [&](const Ref<AssetHandle>& handle) { heard.push_back(handle->Location()); };
    const auto kept = package->LoadAssetAsync<TextAsset>("Base/hello"),
               dropped = package->LoadAssetAsync<TextAsset>("Base/more");
    kept->OnCompleted(listen);
    dropped->OnCompleted(listen);
    // Releasing before completion also silences the callback, so "Base/more" is never heard.
    dropped->Release();
    ASSERT_TRUE(Completes(kept));
    // A listener added after completion is called at once, hence the second "Base/hello".
    kept->OnCompleted(listen);
    EXPECT_THAT(heard, ElementsAre("Base/hello", "Base/hello"));

    const auto text = kept->AssetAs<TextAsset>();
    kept->Release();
    kept->Release();
    package->ForceUnloadAllAssets();
    EXPECT_FALSE(kept->IsValid());
    // The reference taken from the handle keeps the text usable, even after a forced unload.
    EXPECT_EQ(text->Text(), "hello");

    // The location only picks the bundle: both hello and more come back.
    const auto all = package->LoadAllAssetsAsync<TextAsset>("Base/more");
    ASSERT_TRUE(Completes(all));
    EXPECT_EQ(all->AssetObjects().size(), 2u);
}

TEST_F(PackageLoad, UnloadsOnlyWhatNothingRefersTo) {
    package =
        content.Write("A/item.template", R"({"components": {"Signpost": {"text": "@Base/hello", "target": "."}}})")
            .Write("A/list.template", R"({"components": {"Signpost": {"target": "@A/item"}}})")
            .Open();
    // The list refers to the item and the item to the text, so the instance of the list alone must
    // keep the whole chain loaded.
    const auto handle = package->LoadAssetSync<SceneObject>("A/list");
    const Ref<SceneObject> list = Instantiate(handle->AssetAs<SceneObject>());
    const Ref<TextAsset> text = package->LoadAssetSync<TextAsset>("Base/hello")->AssetAs<TextAsset>();
    handle->Release();
    package->UnloadUnusedAssets();
    // Destroying the package must not take away what is still in use: the item can be instantiated
    // afterwards.
    Packages::Destroy("Hall");
    DestroyNow(Instantiate(list->GetComponent<Signpost>()->target));
    EXPECT_EQ(text->HandleCount(), 2) << "ours, and the item template's";

    // The list's instance held the last reference to the item. Once the item is unloaded, its hold
    // on the text goes too, and only ours is left.
    DestroyNow(list);
    Resources::UnloadUnused();
    EXPECT_EQ(text->HandleCount(), 1);
}

TEST_F(PackageLoad, LetsGoOfWhatOnlyTheScenesBeforeUsedOnceANewOneIsMade) {
    package = content
                  .Write("Scenes/next.scene", R"({"children": [
        {"name": "Next", "components": {"Signpost": {"text": "@Base/hello"}}}]})")
                  .Write("Base/door.template", R"({"components": {"Signpost": {"text": "@Base/more"}}})")
                  .Open();
    // The handles are dropped at once, so nothing but the unloading itself decides what stays.
    // "Base/more" is loaded only through the door.
    for (const char* location : {"Base/hello", "Base/door", "Lua/main"}) package->LoadAssetSync(location);
    const auto isLoaded = [&](const char* location) { return package->IsLoaded(location, Class::Of<Object>()); };
    ASSERT_TRUE(isLoaded("Base/door") && isLoaded("Base/more"));

    RunFramesUntilDone(package->LoadSceneAsync("Scenes/next", Scene::LoadMode::Single, false, 0));
    ASSERT_TRUE(Scene::Find("Next"));
    EXPECT_TRUE(isLoaded("Base/hello")) << "the new scene uses it";
    EXPECT_FALSE(isLoaded("Lua/main"));
    EXPECT_FALSE(isLoaded("Base/door"));
    EXPECT_FALSE(isLoaded("Base/more")) << "only what it left unused refers to it";
}

TEST_F(PackageLoad, OpensScenesByPriorityWithinTheTimeSlice) {
    package = content.Write("Scenes/login.scene", R"({"children": [{"name": "Login"}]})").Open();
    // With no time to spare, one round cannot finish both loads, so the order shows: the scene was
    // asked for later, but its priority of 100 puts it first.
    Packages::SetTimeSlice(0);
    const auto text = package->LoadAssetAsync<TextAsset>("Base/hello");
    const auto scene = package->LoadSceneAsync("Scenes/login", Scene::LoadMode::Single, true, 100);
    MainThread::RunPosted();
    EXPECT_FALSE(text->IsDone());
    RunFramesUntilDone(text);
    // One more frame gives the scene a chance to open, which it must not take before Resume.
    FrameLoop::Step(0.02);
    EXPECT_FALSE(Scene::Find("Login"));

    scene->Resume();
    RunFramesUntilDone(scene);
    EXPECT_TRUE(Scene::Find("Login"));
    EXPECT_EQ(Scene::Name(), "login");
}

TEST_F(PackageLoad, ReadsThroughTheGivenStream) {
    // The offset is zero because the stream has already dropped the file's first 32 bytes. A
    // buffer of 3 is smaller than the 4 bytes of "more", so reading takes several rounds.
    struct Skipping : BundleServices {
        int64_t LoadFromFileOffset() const override { return 0; }
        int32_t GetManagedReadBufferSize() const override { return 3; }
        std::unique_ptr<std::istream> OpenReadStream(const Path& file) const override {
            // The string copies the view before the temporary bytes behind it are gone.
            return std::make_unique<std::istringstream>(std::string(AsChars(Files::Read(file)).substr(32)));
        }
    };
    PackageParameters parameters = Parameters();
    parameters.bundleServices = std::make_shared<Skipping>();
    Initialize(parameters);
    Update();
    ASSERT_TRUE(Downloads(package->CreateDownloader()));
    EXPECT_EQ(TextAt("Base/more"), "more");
}

TEST_F(PackageLoad, BuiltInResourcesAndScenesNeedNoPackage) {
    WriteBuiltIn("Resources/metadata/a.bytes", "a");
    WriteBuiltIn("Resources/metadata/deep/b.bytes", "b");
    WriteBuiltIn("Resources/metadata2/c.bytes", "c");
    WriteBuiltIn("Scenes/launcher.scene",
                 R"({"children": [{"name": "Sign", "components": {"Signpost": {"text": "@metadata/a"}}}]})");
    // A location may not climb out of Resources, although a launcher file does lie there.
    EXPECT_FALSE(Resources::Load<TextAsset>("../Scenes/launcher"));
    // Subfolders count, but metadata2 merely begins with the same name.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("metadata").size(), 2u);

    RunFramesUntilDone(Scene::Load("launcher"));
    EXPECT_EQ(Scene::Find("Sign")->GetComponent<Signpost>()->text->Text(), "a");
}

}  // namespace
