/*
 * Checks the shell's plain helper functions: text for amounts and dates, checks of typed input,
 * stored flags and preferences, reward items, signed request parameters and work on scene trees.
 * The fixture pins the time zone and the clock and loads a small language table before each test,
 * so expected texts can be written out in full. Text results go in pairs of actual and expected
 * through one comparing helper. The last test builds its own scene tree and runs frames until its
 * timed work has ended.
 */
#include "fishing/shell/utils.h"

#include "fishing/config/items.h"
#include "platform/storage/deployment.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "shell_fixture.h"
#include "support/config_files.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;

constexpr int64_t kNoon = 1'720'000'800;  // 2024-07-03 10:00 UTC, which is noon in the zone below.

class FishingUtils : public ShellTest {
protected:
    FishingUtils() {
        // The zone is one hour ahead of UTC, and two from the last Sunday of March to the last
        // Sunday of October. So kNoon reads 12:00, but the epoch, in January, reads 01:00. The
        // call to tzset has to follow, since it applies the variable.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        // The clock takes milliseconds, while kNoon is in seconds.
        Clock::UseSteppedTime(kNoon * 1000);
        // The units 万, 亿 and 天 and the name 金币 in the expected texts come from these rows, so the
        // table is set before Config::Init.
        files.SetTable("ct_language_key",
                       "id text\nstring_Xwan {0}万\nstring_Xyi {0}亿\nstring_Xtian2 {0}天\nstring_jinbi 金币\n");
        Config::Init();
    }

    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    }

    ConfigFiles files;
};

TEST_F(FishingUtils, WriteAmounts) {
    // Digits that don't fit are cut off, not rounded: 123,956,789 is 1.2395… 亿 and gives 1.23, and
    // 1,999 gives 1K. Units change exactly at their limit, as 999,999 and 1,000,000 show.
    // INT64_MIN is here because it has no positive counterpart, so negating it to format the
    // digits would overflow.
    ExpectTexts({{Utils::GetGainNumberString(1234567), "1,234,567"},
                 {Utils::GetGainNumberString(-123), "-123"},
                 {Utils::GetGainNumberString(INT64_MIN), "-9,223,372,036,854,775,808"},
                 {Utils::FormatNumber(999'999), "999,999"},
                 {Utils::FormatNumber(1'000'000), "100万"},
                 {Utils::FormatNumber(123'956'789), "1.23亿"},
                 {Utils::FormatNumber(9'999'999'999), "99.9亿"},
                 {Utils::FormatNumber(100'000'000'000), "1,000亿"},
                 {Utils::FormatNumberReward(99'999), "99999"},
                 {Utils::FormatNumberReward(100'000'000'000), "1000亿"},
                 {Utils::MoneyFormat(12'345'678), "12,345,678"},
                 {Utils::MoneyFormat(123'456'789), "12,345万"},
                 {Utils::MoneyFormat(1'234'567'890'123), "12,345亿"},
                 {Utils::FormatNumberToKM(1'999), "1K"},
                 {Utils::FormatNumberToFloatKMB(1'500), "1.5K"},
                 {Utils::FormatNumberToIntKMB(9'999'999), "9999K"},
                 {Utils::FormatNumberToIntKMB(12'500'000'000), "12B"}});
}

TEST_F(FishingUtils, WriteDatesInTheZoneOfTheirOwnInstant) {
    // The text "0" is read in the local zone, with its winter hour, while the number 0 gives
    // midnight with no offset. A countdown that has reached its end gives an empty text, and a
    // negative one is held at zero. CalcLeftTime changes from a clock to days at exactly 86,400
    // seconds, but FormatCountdown2 changes unit only above the limit: 86,400 is still 24h:0m,
    // while 90,061 = 86,400 + 3,600 + 60 + 1 is 1d:1h:1m.
    ExpectTexts({{Utils::GetTimeStampStr(), "1720000800"},
                 {Utils::Timestamp2Date(kNoon).ToText(), "2024-07-03 12:00:00"},
                 {Utils::GetDateTime("0").ToText(), "1970-01-01 01:00:00"},
                 {Utils::GetDateTime(0).ToText(), "1970-01-01 00:00:00"},
                 {Utils::Timestamp2Date(kNoon, kNoon + 12 * 3600), "07月03日-07月04日"},
                 {Utils::FormatDate("2024-03-05 08:00:00", "2024-11-19 20:30"), "3月5日08:00-11月19日20:30"},
                 {Utils::CalcCountdown("2024-07-05 15:04:05"), "2天03:04:05"},
                 {Utils::CalcCountdown("2024-07-03 12:00:00"), ""},
                 {Utils::CalcDayLeft("2024-06-27 12:00:01", 1), "2天"},
                 {Utils::CalcLeftTime(ToText(kNoon + 86'399)), "\n23:59:59"},
                 {Utils::CalcLeftTime(ToText(kNoon + 86'400)), "1天"},
                 {Utils::FormatCountdown(360'000), "100:00:00"},
                 {Utils::FormatCountdown(-1), "00:00:00"},
                 {Utils::FormatCountdown2(90'061), "1d:1h:1m"},
                 {Utils::FormatCountdown2(86'400), "24h:0m"},
                 {Utils::FormatCountdown2(3'600), "60m:0s"}});
    EXPECT_THROW(Utils::CalcCountdown("tomorrow"), FormatError);
    // A date with no time part fails with a different error from text that is no date at all.
    EXPECT_THROW(Utils::FormatDate("2024-03-05", "2024-03-05"), IndexError);
}

TEST_F(FishingUtils, FollowTheServersClock) {
    // The second call moves the current time to 3000.5, but its start of 0 leaves the earlier
    // start of 1000.25 in force, which is reported in milliseconds.
    Utils::SetServerTime(2000.5, 1000.25);
    Utils::SetServerTime(3000.5, 0);
    EXPECT_EQ(Utils::GetServerStartTime(), 1'000'250);
    EXPECT_DOUBLE_EQ(Utils::GetServerTimeElapse(1100.25), 100);
    RunFrames(50);
    // A negative time stands for the present: 3000.5 - 1000.25 is 2000.25, and the 50 frames add
    // one second. The tolerance allows for rounding of the clock.
    EXPECT_NEAR(Utils::GetServerTimeElapse(-1), 2001.25, 0.002);
}

TEST_F(FishingUtils, CheckWhatThePlayerTypes) {
    using Check = bool (*)(std::string_view);
    // Each row holds a check, texts it accepts and texts it refuses. The phone check looks for a
    // number anywhere inside the text, so extra characters around one do no harm. A password needs
    // both letters and digits, and is refused at 4 or 21 characters or with a space. The card
    // checks refuse impossible dates such as 30 February or month 13, and the longer one also a
    // wrong last character, which may be x in either case.
    const std::tuple<Check, Texts, Texts> cases[] = {
        {Utils::CheckPhoneNumberFormat,
         {"13800138000", "113800138000x"},
         {"", "111", "12800138000", "1380013800", "38001380000"}},
        {Utils::CheckVerificationCodeFormat, {"012345"}, {"12345", "12345a"}},
        {Utils::CheckResetPasswordFormat,
         {"abcde1"},
         {"abcdef", "123456", "abc1", "abc 12", std::string(20, 'a') + "1"}},
        {Utils::CheckIDCard15, {"110105491231002"}, {"990105491231002", "110105490230002", "11010549123100"}},
        {Utils::CheckIDCard18,
         {"11010519491231002X", "11010519491231002x"},
         {"110105194912310021", "11010519491331002X", ""}},
    };
    for (const auto& [check, good, bad] : cases) {
        for (const std::string& text : good) EXPECT_TRUE(check(text)) << text;
        for (const std::string& text : bad) EXPECT_FALSE(check(text)) << text;
    }
    // The limit counts UTF-8 bytes, not characters. Each Chinese character takes three, so a limit
    // of 3 leaves one. A limit of 4 cuts the first fish, which takes four bytes, after its third,
    // and each stray byte becomes a replacement character.
    EXPECT_EQ(Utils::CheckUserNameLengthLimit("大白鲨", 3), "大");
    EXPECT_EQ(Utils::CheckUserNameLengthLimit("a🐟🐟", 4), "a\uFFFD\uFFFD\uFFFD");
}

TEST_F(FishingUtils, KeepFlagsPreferencesAndTheLanguage) {
    // Asking also records the answer, so only the first call for a name on a given day is true.
    // The stored key carries the date without leading zeros.
    EXPECT_TRUE(Utils::GetWarcraftTipSign("boss"));
    EXPECT_FALSE(Utils::GetWarcraftTipSign("boss"));
    EXPECT_EQ(Utils::GetString("2024/7/3_boss"), "nowTime");

    EXPECT_TRUE(Utils::LoadStoredPrefs().empty());
    Utils::SaveStoredPrefs({{"volume", 3}});
    EXPECT_EQ(Utils::LoadStoredPrefs().at("volume"), 3);

    // With no language stored InitLang reports false; the stored "lang" then decides what GetLang
    // returns.
    EXPECT_FALSE(Utils::InitLang());
    Utils::SetString("lang", "EN");
    EXPECT_TRUE(Utils::InitLang());
    EXPECT_EQ(Utils::GetLang(), "EN");
}

TEST_F(FishingUtils, NameRewardItems) {
    // Item 3511 is found under 13511 but not under 23511, so simply dropping the first digit or
    // taking a remainder would be wrong. An unknown number gives null, whereas one that can't be
    // read throws.
    Config::inst->items[3511] = std::make_shared<Config::Item>();
    EXPECT_EQ(Utils::GetItem("item:13511"), Config::inst->items[3511]);
    EXPECT_EQ(Utils::GetItem("user:chip")->itemName, "金币");
    EXPECT_EQ(Utils::GetItem("item:23511"), nullptr);
    EXPECT_THROW(Utils::GetItem("item:1x"), FormatError);
}

TEST_F(FishingUtils, NameTheListenersOfAMessageByItsCommandAndAction) {
    // The action is appended only if the result is an object that holds it as text. A number, an
    // empty object, 0 or null falls back to the command alone, but a missing command is an error.
    ExpectTexts({{Utils::GetCmdAction(ParseJson(R"({"cmd": "fire", "result": {"action": "hit"}})")), "fire_hit"},
                 {Utils::GetCmdAction(ParseJson(R"({"cmd": "fire", "result": {"action": 3}})")), "fire"},
                 {Utils::GetCmdAction(ParseJson(R"({"cmd": "fire", "result": {}})")), "fire"},
                 {Utils::GetCmdAction(ParseJson(R"({"cmd": "fire", "result": 0})")), "fire"},
                 {Utils::GetCmdAction(ParseJson(R"({"cmd": "fire", "result": null})")), "fire"}});
    EXPECT_THROW(Utils::GetCmdAction(ParseJson(R"({"result": {"action": "hit"}})")), KeyError);
}

TEST_F(FishingUtils, SignWithTheAppSecretOverRawValues) {
    Deployment::Use({{"fishing", JsonObject{{"appSecret", "SECRET"}}}});
    // The parameters come out in key order although b is given first. Values are escaped as in a
    // web form: a space becomes + and é its two UTF-8 bytes. The secret itself is not part of the
    // text.
    EXPECT_EQ(Utils::GetUrlParamsWithCode({{"b", "é"}, {"a", "1 2"}}),
              "a=1+2&b=%C3%A9&code=dcbcaf6032b47c7250c4dad3942bfd48");
}

TEST_F(FishingUtils, ReachTheWholeTreeActiveOrNot) {
    const auto root = SceneObject::Create("root");
    for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, root)->AddComponent<Image>();
    // The button sits on a child that is then switched off, so the calls below must look through
    // inactive objects too.
    const auto button = root->Get("a")->AddComponent<Button>();
    root->Get("a")->SetActive(false);

    Utils::BindButton(root, "a", [] {});
    // A missing child only logs a warning that names it and the root; it must not throw.
    Utils::BindButton(root, "d", [] {});
    EXPECT_EQ(button->clicked.Size(), 1u);
    EXPECT_EQ(logged.Warnings().back(), "Failed to bind button : d SceneObject : root");
    EXPECT_TRUE(Utils::GetComponentInChildren(root, "Button") == button);

    Utils::Convert2UINode(root);
    Utils::FadeTo(root, 0.25f, 0.1f);
    // This removes b and c while their fades are still running, which must log no error. The
    // inactive a stays, and its own fade still ends at 0.25.
    Utils::ClearChildren(root);
    RunSeconds(0.2);
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Get("a")->Layer(), Layers::kUI);
    EXPECT_EQ(button->GetComponent<Image>()->Alpha(), 0.25f);
    EXPECT_EQ(logged.Errors(), Texts{});
}

}  // namespace
}  // namespace Fish
