/*
 * Checks the hall's helper functions: decimal arithmetic on text, short amounts, local dates,
 * debounced buttons, remote pictures, head frames and configuration lookups. The pure functions
 * run as plain tests with tables or random input. The others need the hall fixture, because their
 * results arrive over frames. Several of those destroy a node or change its request while a load
 * is still pending, to see that a late result does no harm.
 */
#include <random>

#include <boost/multiprecision/cpp_int.hpp>

#include "framework/core/util.h"
#include "framework/ports.h"
#include "mahjong/hall/core/common_tools.h"
#include "mahjong/hall/sample_hall.h"
#include "mahjong/hall/util/mj_glod_utils.h"
#include "mahjong/hall/util/mj_utils.h"
#include "platform/render/texture.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;

TEST(DecimalTexts, AgreeWithABigNumberLibrary) {
    using boost::multiprecision::cpp_int;
    // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
    std::mt19937 random(12);
    const auto draw = [&] {
        // Runs of nines and zeros make carries and borrows travel.
        const std::string_view digits = random() % 2 ? "0123456789" : "09";
        cpp_int number = 0;
        // Zero to 39 digits are drawn; none gives the number 0, and the long ones go far beyond 64
        // bits.
        for (auto length = random() % 40; length > 0; --length)
            number = number * 10 + (digits[random() % digits.size()] - '0');
        return number;
    };
    for (int round = 0; round < 3000; ++round) {
        const cpp_int a = draw();
        // Independent draws are seldom equal, so every twentieth round compares a number with
        // itself to reach the zero difference.
        const cpp_int b = round % 20 ? draw() : a;
        SCOPED_TRACE(a.str() + " and " + b.str());
        ASSERT_EQ(MJGlodUtils::Add(a.str(), b.str()), cpp_int(a + b).str());
        ASSERT_EQ(MJGlodUtils::Sub(a.str(), b.str()), cpp_int(a - b).str());
        ASSERT_EQ(MJGlodUtils::Compare(a.str(), b.str()), (a > b) - (a < b));
    }
    // Compare expects texts without leading zeros. These two are equal as numbers, yet the longer
    // text counts as greater.
    EXPECT_EQ(MJGlodUtils::Compare("099", "99"), 1);
}

TEST(AmountTexts, UseTheLargestUnitAndRoundHalvesToEven) {
    // 万 is 10^4, 亿 is 10^8 and 兆 is 10^12. At one decimal place 1.05 becomes 1, and both 1.15 and
    // 1.25 become 1.2. The unit is picked before rounding, so 99999999 gives 10000万 and not 1亿.
    // Beyond 兆 the number is shortened again by 万, and negative amounts stay as they are.
    const std::pair<int64_t, const char*> cases[] = {
        {-20000, "-20000"},     {9999, "9999"},
        {10000, "1万"},         {10500, "1万"},
        {11500, "1.2万"},       {12500, "1.2万"},
        {123456789, "1.2亿"},   {99999999, "10000万"},
        {3000000000000, "3兆"}, {INT64_MAX, "922.3万兆"},
        {1250000001, "12.5亿"}, {125000001, "1.2亿"},  // Single precision cannot tell this from a half.
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(CommonTools::Number2String(count), text);
    EXPECT_EQ(CommonTools::Number2String(12341, true, 2), "1.23万");
    // With false the cut-off digits round up, so 1.2341 becomes 1.24 instead of 1.23. Asking for 0
    // digits still gives one.
    EXPECT_EQ(CommonTools::Number2String(12341, false, 2), "1.24万");
    EXPECT_EQ(CommonTools::Number2String(12341, false, 0), "1.3万");
}

TEST(DateTexts, UseTheZoneOffsetOfTheirOwnInstant) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // setenv alone does not make the C library read the new zone.
    tzset();
    const auto utils = MJUtils::Instance();
    EXPECT_EQ(utils->GetDataString("1709798700") + " " + utils->GetTimeString("1709798700"), "03/07 09:05");
    // This instant is 22:30 UTC on June 30. Summer time adds two hours and crosses into July; the
    // winter offset would give 23:30 on 06/30.
    EXPECT_EQ(utils->GetDataString("1719786600") + " " + utils->GetTimeString("1719786600"), "07/01 00:30");
    EXPECT_THROW(utils->GetDateTime("1.5"), FormatError);
    // The number still fits 64 bits, but as seconds it lies beyond the range of dates.
    EXPECT_THROW(utils->GetDateTime("9223372036854775807"), OverflowError);
}

using Utilities = SampleHall;

TEST_F(Utilities, ButtonsShareOneDebounceApartFromTheFrameworks) {
    std::string clicks;
    const auto a = SceneObject::Create(), b = SceneObject::Create(), c = SceneObject::Create();
    MJUtils::Instance()->AddButtonListener(
        a, [&] { clicks += 'a'; }, {}, 0.5f);
    MJUtils::Instance()->AddCloseButtonListener(
        b, [&] { clicks += 'b'; }, 0.5f);
    VelKit::Util::AddButtonListener(
        c, [&] { clicks += 'c'; }, {}, 0.5f);
    RunSeconds(1);
    // "a" counts and holds back "b", while "c" has the framework's own debounce. After 0.6 seconds
    // "b" counts and holds back "a".
    for (const auto& button : {a, b, c}) Click(button);
    RunSeconds(0.6);
    for (const auto& button : {b, a}) Click(button);
    EXPECT_EQ(clicks, "acb");
}

TEST_F(Utilities, RemotePicturesComeOnlyFromTheWebAndOnlyForTheCurrentAddress) {
    std::vector<Delegate<void(const Ref<Texture>&, const std::string&)>> downloads;
    VelKit::FrameworkPorts::Get().downloads.downloadTexture = [&](const auto&, auto arrived) {
        downloads.push_back(arrived);
    };
    const auto node = SceneObject::Create();
    RectTransform::Of(node)->SetSize({0, 0});
    // Two addresses qualify: the scheme must stand at the start, and repeating the current address
    // starts no second download.
    for (const char* url : {"", "file:///etc/http", "x http://a", "http://old", "https://new", "https://new"}) {
        MJUtils::Instance()->SetAsynImage(node, url);
    }
    ASSERT_EQ(downloads.size(), 2u);

    // The answers arrive in reverse order. The late one belongs to a replaced address and must not
    // overwrite the newer picture.
    downloads[1](Make<PixelTexture>(260, 130), "");
    downloads[0](Make<PixelTexture>(10, 10), "");
    RunSeconds(0.2);
    EXPECT_EQ(node->GetComponent<Image>()->GetSprite()->Size(), Vec2(260, 130));
    EXPECT_EQ(RectTransform::Of(node)->Size(), Vec2(130, 65));

    DestroyNow(node);
    EXPECT_NO_THROW(downloads[1](Make<PixelTexture>(10, 10), ""));
}

TEST_F(Utilities, HeadsChangeANodeOnlyWhenItRemainsAndThereIsSomethingToShow) {
    const auto head = SceneObject::Create(), gone = SceneObject::Create();
    SceneObject::Create("HeadIcon7", head);
    MJUtils::Instance()->SetHeadIcon("", head, 0);
    RunFrames();
    ASSERT_EQ(head->ChildCount(), 1);

    // The frame is still loading when its node is destroyed; the empty error log below shows that
    // the late arrival is dropped quietly.
    MJUtils::Instance()->SetHeadFream(7, gone, 1);
    DestroyNow(gone);
    MJUtils::Instance()->SetHeadFream(7, head, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return head->ChildCount() == 1 && head->Children()[0]->Name() != "HeadIcon7"; }));
    RunFrames();
    EXPECT_EQ(head->Children()[0]->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(logged.Errors(), Texts{});

    VelKit::UIManager::DestroyUI(std::string("WearHeadFramBase"));
    EXPECT_FALSE(VelKit::UIManager::IsExitUI("WearHeadFramBase"));
}

TEST_F(Utilities, ConfigurationsLoadOnUseAndFallBackToTheirDefaultEntry) {
    const auto configs = MJConfigManager::Instance();
    EXPECT_EQ(configs->GetTableConfig(1001)->name, "翡翠牌桌");
    EXPECT_EQ(configs->GetTableConfig(5)->name, "默认");
    EXPECT_EQ(configs->GetTableConfig(5)->table, "TableNormal");
    // The first lookup finds nothing but starts the load, and repeating the same call eventually
    // returns the entry.
    EXPECT_FALSE(configs->GetRankItemConfig("ss"));
    EXPECT_TRUE(RunUntil([&] { return bool(configs->GetRankItemConfig("ss")); }));
}

}  // namespace
}  // namespace Halmora
