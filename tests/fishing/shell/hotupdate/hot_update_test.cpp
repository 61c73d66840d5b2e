/*
 * Drives the manager that loads a code module from a package, checks it and forwards the game's
 * life cycle to it. The fixture packs a probe module whose methods log lines that begin with "> ",
 * and the tests compare those lines with the calls they expect. The environment variable PROBE
 * selects a fault and has to be set before StartGame. The manager is a single shared instance,
 * while the package, the data folder and the log belong to each test.
 */
#include <gtest/gtest.h>

#include "fishing/shell/hotupdate/host_static_method.h"
#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "fishing/shell/hotupdate/hot_update_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "support/logged.h"
#include "support/test_package.h"

namespace Testing {
namespace {

using namespace Fish;
using namespace Platform;

class HotUpdate : public testing::Test {
protected:
    HotUpdate() { content.Add("Assets/GameRes/GameData/GameData.bytes", PROBE_MODULE); }

    /// What the module has been asked so far.
    std::string Calls() const {
        // Cuts the "> " mark off and joins the rest, so the lines "> Start" and "> Update" become
        // "Start;Update;". Other information lines are left out.
        std::string calls;
        for (const std::string& line : logged.Infos()) {
            if (line.starts_with("> ")) calls += line.substr(2) + ";";
        }
        return calls;
    }

    // The probe has no method for the fixed or the late update, so a running module shows just
    // "Update;Destroy;" for these four calls.
    void TickAndDestroy() {
        manager.FixedUpdateGame();
        manager.UpdateGame();
        manager.LateUpdateGame();
        manager.DestroyGame();
    }

    TempData data;
    TestPackage content{"BasePackage"};
    Logged logged;
    HotUpdateManager& manager = HotUpdateManager::Instance();
};

TEST_F(HotUpdate, BindsOnceAndStartsAtEachEntry) {
    content.Open();
    EXPECT_TRUE(manager.StartGame());
    TickAndDestroy();
    // With the package gone, the second start can succeed only from the module that is already
    // bound. That is also why the platform defines are not sent again.
    Packages::Destroy("BasePackage");
    EXPECT_TRUE(manager.StartGame());
    EXPECT_EQ(Calls(), "PLATFORM_ANDROID;FISH_PLUGIN;FISH_QPLM;Start;Update;Destroy;Start;");
}

// The defines are sent before the check, so they show up even though it fails. Afterwards the
// update is held back, but Destroy still reaches the module.
TEST_F(HotUpdate, DoesNotStartAModuleThatFailsItsReleaseCheck) {
    setenv("PROBE", "debug", 1);
    content.Open();
    EXPECT_FALSE(manager.StartGame());
    TickAndDestroy();
    EXPECT_EQ(Calls(), "PLATFORM_ANDROID;FISH_PLUGIN;FISH_QPLM;Destroy;");
}

// The methods are looked up before the first one is called. A missing one therefore leaves no
// trace of a call, not even of the defines or of Destroy.
TEST_F(HotUpdate, CallsNothingOfAModuleThatLacksAMethod) {
    setenv("PROBE", "incomplete", 1);
    content.Open();
    EXPECT_THROW(manager.StartGame(), KeyError);
    TickAndDestroy();
    EXPECT_EQ(Calls(), "");
}

TEST_F(HotUpdate, RunsNoBytesThatWereChangedAfterSigning) {
    content.Pack();
    const Ref<Package> package = content.Open();
    struct Tampering : BundleServices {
        std::unique_ptr<std::istream> OpenReadStream(const Path& file) const override {
            std::string bytes(AsChars(Files::Read(file)));
            // Flipping one bit of the last byte keeps the length, so a check of the size alone
            // would not notice it.
            bytes.back() ^= 1;
            return std::make_unique<std::istringstream>(bytes);
        }
    };
    struct Shipped : FileQuery {
        std::string folder;
        Path Find(const std::string&, const std::string& name) const override {
            return Files::Exists(folder + "/" + name) ? folder + "/" + name : "";
        }
    };
    const auto shipped = std::make_shared<Shipped>();
    shipped->folder = content.Remote();
    ASSERT_TRUE(Completes(package->InitializeAsync({.playMode = PlayMode::Offline,
                                                    .bundleServices = std::make_shared<Tampering>(),
                                                    .builtInQuery = shipped,
                                                    .publicKey = TestPackage::PublicKey()})));
    // Opening the package succeeds despite the changed stream. The failure has to come later, when
    // the module's bytes are read.
    ASSERT_TRUE(package->Contains("Assets/GameRes/GameData/GameData.bytes"));

    EXPECT_THROW(manager.StartGame(), IoError);
    // The probe registers its classes as soon as it is loaded, so finding HotGame.Map here would
    // mean that the changed code had already run.
    EXPECT_FALSE(HotUpdateManager::IsValid || Class::Find("HotGame.Map"));
}

// The refused call must not use up the component's one chance: "Radar" is still accepted after
// "Early", and "Second" is then ignored. Destroying the component tells the module, which logs
// "gone".
TEST_F(HotUpdate, BacksAComponentOnceAndOnlyWhileValid) {
    const auto component = SceneObject::Create()->AddComponent<HotUpdateBehaviour>();
    component->AwakeBehaviour("Early");
    EXPECT_EQ(logged.Errors(), std::vector<std::string>{"HotUpdateManager is not Valid! : Early"});

    content.Open();
    manager.StartGame();
    component->AwakeBehaviour("Radar");
    component->AwakeBehaviour("Second");
    EXPECT_EQ(manager.GetHotBehaviour(component), Value("Radar"));
    DestroyNow(component);
    EXPECT_TRUE(Calls().ends_with("Start;new Radar;gone;")) << Calls();
}

TEST_F(HotUpdate, ReachesTheModulesClassesByName) {
    constexpr int32_t kMember = kBindInstance | kBindPublic;
    content.Open();
    manager.StartGame();
    const Value map = manager.CreateInstance("HotGame.Map", kMember, false, {}, {});
    manager.SetFieldValue(map, "HotGame.Map", "width", 10, kMember, false);
    EXPECT_EQ(manager.GetPropertyValue(map, "HotGame.Map", "area", kMember, false), Value(100));
    // The argument types pick the overload. With integers the cell is 3 * 10 + 2 = 32, while the
    // overload for floats would answer -1.
    EXPECT_EQ(manager.InvokeMethod(map, "HotGame.Map", "Cell", kMember, false, {2, 3},
                                   {&TypeOf<int32_t>(), &TypeOf<int32_t>()}),
              Value(32));

    // A lookup that finds nothing answers None instead of throwing, whether the flags ask for a
    // static field that is an instance field or the class does not exist.
    EXPECT_TRUE(manager.GetFieldValue(map, "HotGame.Map", "width", kBindStatic | kBindPublic, false).IsNone());
    EXPECT_TRUE(manager.GetFieldValue(map, "HotGame.Fog", "width", kMember, false).IsNone());
    EXPECT_TRUE(manager.CreateInstance("HotUpdateBehaviour", kMember, false, {}, {}).IsNone());
    EXPECT_FALSE(manager.CreateInstance("Fish.HotUpdateBehaviour", kMember, true, {}, {}).IsNone());
}

TEST_F(HotUpdate, CallsAHostMethodOnlyWithItsNumberOfArguments) {
    const HostStaticMethod encode(*Class::Find("HttpClient"), "UrlEncode");
    EXPECT_EQ(encode.Invoke({"a b"}), Value("a+b"));
    EXPECT_THROW(encode.Invoke(), IndexError);
}

}  // namespace
}  // namespace Testing
