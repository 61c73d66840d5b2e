/*
 * Tests what the settings, the protected store and the deployment values keep across restarts,
 * kills and damage. The Stores fixture gives a test its own data folder and log capture, and its
 * Restart makes later reads come from disk. Changed settings reach the disk with Save or when
 * RunPosted runs the posted work, so one of these must come before Restart.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/core/main_thread.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/protected_store.h"
#include "platform/storage/settings.h"
#include "support/logged.h"
#include "support/temp_dir.h"

namespace Platform {
namespace {

using namespace testing;

struct Stores : Test {
    /// The stores read their files again after a visit to another folder.
    void Restart() {
        Folders::SetWritable(data.root / "elsewhere");
        // Both keys must be missing here, which shows that no value held in memory answers for the
        // new folder.
        EXPECT_FALSE(Settings::HasKey("coins"));
        EXPECT_FALSE(ProtectedStore::Get("token"));
        Folders::SetWritable(data.writable);
    }

    Testing::TempData data;
    Testing::Logged logged;
};

TEST_F(Stores, SettingsKeepTheirKindsAndAreSavedByTheNextFrame) {
    Settings::SetInt("coins", 3);
    Settings::SetFloat("volume", 1);
    Settings::SetFloat("zoom", 1 / 3.0f);
    Settings::SetString("name", "");
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    MainThread::RunPosted();
    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), 3);
    EXPECT_EQ(Settings::GetFloat("volume"), 1);
    EXPECT_EQ(Settings::GetFloat("zoom"), 1 / 3.0f);
    EXPECT_EQ(Settings::GetString("name", "fallback"), "");
    // A float stays a float even when whole: the 1 in volume does not answer as an int, so the
    // fallback comes back.
    EXPECT_EQ(Settings::GetInt("volume", -1), -1);
    EXPECT_EQ(Settings::GetString("coins", "fallback"), "fallback");
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(Stores, AKillInTheMiddleOfASaveLeavesTheOldSettings) {
    Settings::SetInt("coins", 3);
    Settings::Save();
    const auto saveUntilKilled = [] {
        // The death test runs this in a child process, so the limit does not touch the test
        // program. The string of 5000 characters carries the file past 1000 bytes, and the handler
        // turns the resulting SIGXFSZ into a SIGKILL in mid-write.
        const rlimit shortFiles{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &shortFiles);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Settings::SetInt("coins", 4);
        Settings::SetString("long", std::string(5000, 'x'));
        Settings::Save();
    };
    EXPECT_EXIT(saveUntilKilled(), KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Settings::GetInt("coins"), 3);
}

TEST_F(Stores, DamagedSettingsAreSetAside) {
    data.root.Write("data/settings.json", R"({"coins": 3)");
    EXPECT_EQ(Settings::GetInt("coins", -1), -1);
    EXPECT_EQ(Files::ReadText(data.writable + "/settings.json.damaged"), R"({"coins": 3)");
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("settings.json:1:")));
}

TEST_F(Stores, CredentialsOpenOnlyWithTheUsersKey) {
    ProtectedStore::Set("token", "open sesame");
    Restart();
    EXPECT_EQ(ProtectedStore::Get("token"), "open sesame");
    EXPECT_THAT(Files::ReadText(data.writable + "/protected.bin"), Not(HasSubstr("sesame")));
    EXPECT_EQ(std::filesystem::status(data.keyFile).permissions(), std::filesystem::perms(0600));

    Files::Delete(data.keyFile);
    Restart();
    // Without its key file the store reads as empty and logs one error instead of throwing.
    EXPECT_EQ(ProtectedStore::Get("token"), std::nullopt);
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("protected.bin")));
}

TEST_F(Stores, ACredentialKeptInTheClearMovesToTheProtectedStore) {
    const Settings::ProtectedKeys credentials{"pin"};
    data.root.Write("data/settings.json", R"({"coins": 3, "pin": "open sesame"})");
    EXPECT_EQ(Settings::GetString("pin"), "open sesame");
    MainThread::RunPosted();
    Restart();
    EXPECT_EQ(ProtectedStore::Get("pin"), "open sesame");
    EXPECT_EQ(Settings::GetString("pin"), "open sesame");
    EXPECT_EQ(Settings::GetInt("coins"), 3);
    EXPECT_THAT(Files::ReadText(data.writable + "/settings.json"), Not(HasSubstr("sesame")));

    // A kill came between the move and the save.
    data.root.Write("data/settings.json", R"({"pin": "stale"})");
    Restart();
    // The protected value wins over the one in the clear, and the next save drops the stale copy.
    EXPECT_EQ(Settings::GetString("pin"), "open sesame");
    MainThread::RunPosted();
    EXPECT_THAT(Files::ReadText(data.writable + "/settings.json"), Not(HasSubstr("stale")));
}

TEST(Deployment, NamesTheKeyButNeverTheValue) {
    const Testing::TempDir dir;
    Deployment::Load(dir.Write("config.json", R"({"hall": {"port": 80, "secret": "sesame"}})"));
    EXPECT_THROW(Deployment::Load(dir.Write("broken.json", "[]")), FormatError);

    // The failed load above has not replaced the values of the first one.
    EXPECT_EQ(Deployment::Int("hall.port"), 80);
    EXPECT_EQ(Deployment::Text("hall.port.name", "fallback"), "fallback");
    EXPECT_THAT([] { Deployment::Text("hall.host"); }, ThrowsMessage<KeyError>(HasSubstr("config.json")));
    // A fallback covers a missing key, not a value of the wrong kind, so this throws despite the
    // 1.
    EXPECT_THAT([] { Deployment::Int("hall.secret", 1); },
                ThrowsMessage<TypeError>(AllOf(HasSubstr("hall.secret"), Not(HasSubstr("sesame")))));
}

}  // namespace
}  // namespace Platform
