/*
 * Runs the web helpers, picture loading and analytics against servers that the tests start
 * themselves. Answers arrive while frames run, so callbacks write into the fixture's heard list
 * and the tests wait for them with Await or RunUntil. Settings and role data are shared state:
 * what a test sets there decides what the analytics send.
 */
#include "fishing/shell/account/role_data.h"
#include "fishing/shell/bi.h"
#include "fishing/shell/utils.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "shell_fixture.h"
#include "support/dev_server.h"
#include "support/http_server.h"

namespace Fish {
namespace {

using namespace Platform;
using namespace Testing;

using FishingWeb = ShellTest;

TEST_F(FishingWeb, MapsEachOutcomeToItsHelpersCode) {
    HttpServer web;
    web.On("/made", HttpServer::Reply{.status = 201, .body = "body"});
    web.On("/cut", HttpServer::Reply{.body = "body", .cutAfter = 2});
    // The codes are listed in the order HttpGet, HttpGet2, HttpGet3. The first two report success
    // as 0, and the third turns a 201 into 200. They also differ on failure: a missing page is -1,
    // -2 or 404, and a body cut after two of its four bytes is -1, -1 or 0.
    const std::pair<std::string, Texts> cases[] = {
        {web.Url("/made"), {"0 body", "0 body", "200 body"}},
        {web.Url("/missing"), {"-1", "-2", "404"}},
        {web.Url("/cut"), {"-1", "-1", "0"}},
    };
    for (const auto& [url, expected] : cases) {
        Texts codes;
        for (const auto get : {Utils::HttpGet, Utils::HttpGet2, Utils::HttpGet3}) {
            get(url, 10, [this](int code, const std::string& text) {
                heard.push_back(ToText(code) + (text == "body" ? " body" : ""));
            });
            // Waiting for each answer before the next request keeps the codes in the order of the
            // helpers.
            codes.push_back(Await(1).at(0));
        }
        EXPECT_EQ(codes, expected) << url;
    }
}

TEST_F(FishingWeb, DoesNotCallBackAfterTheTearDown) {
    HttpServer web;
    Utils::HttpGet(web.Url("/"), 10, [](int, const std::string&) { ADD_FAILURE(); });
    // Destroying this object drops the request under way, so its callback must not run. The next
    // HttpGet must still work.
    DestroyNow(Scene::Find("Utils"));
    Utils::HttpGet(web.Url("/"), 10, [this](int, const std::string&) { heard.push_back("later"); });
    Await(1);
    // A few more frames give a stray first callback the chance to show up and fail the test.
    RunFrames(5);
}

TEST_F(FishingWeb, ShowsACachedPictureAtOnce) {
    HttpServer web;
    web.Serve("/face", std::string(AsChars(EncodePng(Picture(6, 4)))));
    const auto first = SceneObject::Create()->AddComponent<Image>();
    const auto second = SceneObject::Create()->AddComponent<Image>();
    Utils::HttpImg(first, web.Url("/face"));
    ASSERT_TRUE(RunUntil([&] { return bool(first->GetSprite()); }));
    // No frame runs between this call and the check, so the picture has to come from the cache.
    // The request count confirms it.
    Utils::HttpImg(second, web.Url("/face"));
    EXPECT_EQ(second->GetSprite()->Size(), Vec2(6, 4));
    EXPECT_EQ(web.Requests().size(), 1u);
}

TEST_F(FishingWeb, ReportsAnalyticsOnlyAfterConsent) {
    LocalServer server;
    // Without consent nothing may be sent, and the attempt must not use up the single report: the
    // same call is made again once consent is given.
    BI::Inst().ReportBiJustOnce(1);
    RoleData::privacyChecked = true;
    RoleData::userId = 42;
    BI::Inst().ReportBiJustOnce(1);
    EXPECT_THROW(BI::Inst().ReportBi("bad", {"network", 1}), KeyError);
    // The list alternates names and values. A name has to be text and a value must not be null.
    EXPECT_THROW(BI::Inst().ReportBi("bad", {1, 1}), TypeError);
    EXPECT_THROW(BI::Inst().ReportBi("bad", {"a", nullptr}), NullError);
    BI::Inst().ReportBi(120221, {"FreeSpace", 4});
    BI::Inst().ReportBi(314314, {"odd"});

    ASSERT_TRUE(RunUntil([&] { return server.Control("count bilog5") == "2"; }, 15));
    const std::string record = server.Control("analytics 120221");
    // Only the start, a middle piece and the end are compared, since the parts between them, such
    // as the client id, are not fixed here. The user id is sent as text, and the caller's own
    // property comes after the common ones.
    EXPECT_TRUE(record.starts_with(R"({"project_id":10010,"client_id":"Android_)")) << record;
    EXPECT_TRUE(Contains(record, R"("user_id":"42","lib":{},"properties":{"phone_number":"",)")) << record;
    EXPECT_TRUE(record.ends_with(R"("proj_first_open":true,"proj_client_device_id":")" + Utils::GetDeviceUUID() +
                                 R"(","FreeSpace":4}})"))
        << record;
    EXPECT_TRUE(server.Control("analytics af_report").ends_with(R"("proj_af_device_id":""}})"));
    // The default is 1, so reading 0 proves that the value was really stored.
    EXPECT_EQ(Settings::GetInt("FIRST_RUN_APP", 1), 0);
}

}  // namespace
}  // namespace Fish
