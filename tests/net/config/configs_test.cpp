/*
 * Checks where configuration values come from and when they are taken: host settings, the url.json
 * override file, a later host answer, and stored settings. Many values are read through class
 * descriptions by name, the way scripts reach them, and then compared with the C++ accessors.
 * Since values are taken on first use, host settings have to be in place before that point.
 */
#include "net/config/configs.h"

#include "framework/core/request_utils.h"
#include "net/config/data_storage.h"
#include "net/native/native_manager.h"
#include "platform/core/class.h"
#include "platform/storage/protected_store.h"
#include "platform/storage/settings.h"
#include "support/net_test.h"

namespace {

using namespace Halmora;
using namespace Platform;
using namespace Testing;
using testing::EndsWith;
using testing::SizeIs;

class Configuration : public NetTest {
protected:
    void Override(std::string_view text) {
        // The file has to exist before InitInterruptServer, which is the call that applies it.
        Files::WriteText(data.writable + "/url.json", text);
        NativeManager::Instance()->InitInterruptServer();
    }
};

TEST_F(Configuration, TakesItsValuesOnFirstUseAndNotWhenItIsDescribed) {
    // Looking the class up must not load its values, or the host settings made below would come
    // too late.
    const Class& described = *Class::Find("Configs");
    Host::Set("packagePlayMode", "7");
    Host::Set("intClientId", "32254");
    MjConfigs::Init();
    EXPECT_EQ(described.FindField("packagePlayMode")->Get({}), Value(7));
    EXPECT_EQ(BaseConfigs::PlayMode(), 0);
    EXPECT_EQ(Configs::designRatio(), 1.7765957f);
    EXPECT_EQ(Configs::Get().mainloginUrl, server.Url("/sdk/"));

    described.FindField("IsOutputConsole")->Set({}, true);
    // cdnUrl2() follows the flag at the time of the call, whereas the cdnurl in Configs keeps its
    // release address.
    EXPECT_THAT(HLConfigs::cdnUrl2(), EndsWith("/fallback/zentil/MJRES/debug/"));
    EXPECT_THAT(Configs::Get().cdnurl, EndsWith("/content/zentil/MJRES_KEMO/release/"));
}

TEST_F(Configuration, FollowsTheOverrideFile) {
    const struct {
        const char* file;
        bool isDebug;
        int playMode;
        // A running total, because the command list is not cleared between cases. Text that is not
        // JSON adds no command.
        size_t logCommands;
    } cases[] = {
        {"not JSON", false, 2, 0},
        {R"({"isUpdate": "0"})", false, 1, 1},
        {R"({"isdebug": 1})", true, 1, 2},
        {R"({"isdebug": true, "isUpdate": "later"})", false, 2, 3},
    };
    // The number 1 turns debugging on, but the boolean true does not, and the flag from the third
    // case does not linger into the fourth. A missing isUpdate gives the same mode as "0".
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.file);
        Override(expected.file);
        EXPECT_EQ(BaseConfigs::Get().IsOutputConsole, expected.isDebug);
        EXPECT_EQ(BaseConfigs::PlayMode(), expected.playMode);
        EXPECT_THAT(Commands("OpenNativeLog"), SizeIs(expected.logCommands));
    }

    Override(WriteJson(JsonObject{{"url", HLConfigs::TestLoginUrl()}}));
    EXPECT_EQ(Configs::Get().mainloginUrl, server.Url("/test/sdk/"));
    EXPECT_TRUE(LogInAsGuest());
}

TEST_F(Configuration, GivesScriptsTheContentServerThatTheUpdateUses) {
    EXPECT_EQ(VelKit::RequestUtils::Instance()->cdnurl + "MJRES/release/", HLConfigs::cdnurl());
}

TEST_F(Configuration, TakesTheClientIdThatTheHostAnnounces) {
    Host::Set("clientId", "announced");
    NativeManager::Instance()->GetClientId();
    EXPECT_EQ(HLConfigs::clientId(), MjConfigs::Get().clientId);
    // Until the host answers, the id stays the configured one; GetClientId only asks for it.
    Host::Answer("set_clientId");
    RunFrames();
    EXPECT_EQ(HLConfigs::clientId(), "announced");
}

TEST_F(Configuration, KeepsNamedSettingsAndProtectsCredentialsFromEveryWriter) {
    const Class& storage = *Class::Find("DataStorage");
    EXPECT_EQ(storage.Call({}, "GetTileSkin"), Value(1));
    EXPECT_EQ(storage.Call({}, "GetChupaiType"), Value(true));
    storage.Call({}, "SaveBGmMute", {true});
    // The flag is stored as the integer 1 under this key, so both ways of reading have to agree on
    // key and type.
    EXPECT_EQ(storage.Call({}, "GetInt", {"bgm_Mute"}), Value(1));

    // Written through the general settings, the token still lands in the protected store, and
    // DeleteAll has to remove it from there as well.
    Settings::SetString("jwttoken", "secret");
    EXPECT_EQ(ProtectedStore::Get("jwttoken"), "secret");
    EXPECT_EQ(DataStorage::JwtToken.Get(), "secret");
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("jwttoken"));
}

}  // namespace
