/*
 * Loads pages from a local server into a 200 by 100 view and judges the result by counting pixels
 * of pure colours. The fixture notes the latest load change, and Settles runs frames until that is
 * an end state. After it, a test takes a shot, scrolls or taps.
 */
#include "platform/media/web_view.h"

#include <gtest/gtest.h>

#include "support/frames.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/ui_scene.h"

namespace Platform {
namespace {

using namespace Testing;

struct WebViews : PixelTest {
    WebViews() : PixelTest(200, 100) {
        view->progressChanged += [this](LoadChange change, float) { last = change; };
    }

    // Nothing resets the last change here, so a second load is awaited properly only if the view
    // has reported an earlier stage by the time this looks.
    bool Settles() {
        return RunUntil([&] { return last == LoadChange::Finished || last == LoadChange::Failed; });
    }

    HttpServer server;
    Ref<WebView> view = AddAt<WebView>(AddRootCanvas()->Node(), {0, 0, 200, 100});
    LoadChange last = LoadChange::Started;
};

TEST_F(WebViews, DrawAPageWithItsFilesScrollAndFollowLinks) {
    Picture green(1, 1);
    green.pixels = {0, 255, 0, 255};
    // Relative addresses must resolve against the page after the redirect: look.css becomes
    // /site/look.css, and ../next.html becomes /next.html.
    server.On("/start", {.status = 302, .headers = {{"Location", "/site/index.html"}}});
    server.Serve("/site/index.html",
                 R"(<link rel="stylesheet" href="look.css"><body><script>document.write("x")</script>
        <a href="../next.html" style="display: block; height: 50px"><img src="dot.png" width="40" height="40"></a>
        <div style="height: 300px; font-size: 40px; color: #f00">规则</div><div class="end"></div></body>)");
    server.Serve("/site/look.css", "body { margin: 0 } .end { height: 100px; background: #00f }");
    server.Serve("/site/dot.png", std::string(AsChars(EncodePng(green))));
    server.Serve("/next.html", "<body style='margin: 0; height: 100px; background: #f0f'>");

    view->LoadUrl(server.Url("/start"));
    ASSERT_TRUE(Settles());
    Shoot();
    // The single green pixel is stretched to the size the tag asks for.
    EXPECT_EQ(CountPixels(kGreen), 40 * 40);
    EXPECT_GT(CountPixels(kRed), 100);
    // The blue block starts at 50 + 300 = 350, far below the 100 rows in view.
    EXPECT_EQ(CountPixels(kBlue), 0);

    // Position 0 is the bottom of the page and 1 its top. The blue block is as high as the view,
    // so at the bottom it fills it.
    view->SetVerticalPosition(0);
    Shoot();
    EXPECT_EQ(CountPixels(kBlue), 200 * 100);

    view->SetVerticalPosition(1);
    // Heights count from the bottom, so 80 lies 20 below the top edge, within the 50 high link.
    // Equal press and release positions make this a tap, not a drag.
    const auto tap = Make<PointerEvent>(Vec2(20, 80));
    tap->pressPosition = tap->position;
    view->OnPointerClick(tap);
    ASSERT_TRUE(Settles());
    Shoot();
    EXPECT_EQ(view->Url(), server.Url("/next.html"));
    EXPECT_EQ(CountPixels(kMagenta), 200 * 100);
}

TEST_F(WebViews, RefuseAPageThatNestsWithoutEndButNotOneThatIsLong) {
    const auto repeated = [](std::string_view piece, size_t count) { return Join(std::vector(count, piece), ""); };
    server.Serve("/deep", repeated("<DIV>", 100'000));
    // Nothing here nests deeply: the script's "<n" is no tag, a new paragraph ends the one before,
    // br has no content, and the closing div also ends its span.
    server.Serve("/long", "<script>" + repeated("i<n;", 600) + "</script>" + repeated("<p><br><div><span></div>", 600));
    const Logged logged;
    for (const auto& [path, end] : {std::pair("/deep", LoadChange::Failed), std::pair("/long", LoadChange::Finished)}) {
        view->LoadUrl(server.Url(path));
        ASSERT_TRUE(Settles());
        EXPECT_EQ(last, end) << path;
    }
    EXPECT_TRUE(Contains(logged.Errors().at(0), "/deep"));
}

TEST_F(WebViews, ReportAFailureAndMayBeDestroyedInMidLoad) {
    const Logged logged;
    for (const std::string& address : {server.Url("/missing?token=secret"), std::string("file:///etc/passwd")}) {
        view->LoadUrl(address);
        ASSERT_TRUE(Settles());
        EXPECT_EQ(last, LoadChange::Failed);
    }
    // The log names the page but leaves out the query, which may hold credentials.
    EXPECT_TRUE(Contains(logged.Errors().at(0), "/missing") && !Contains(logged.Errors().at(0), "secret"));

    server.On("/silent", {.hangs = true});
    view->LoadUrl(server.Url("/silent"));
    // The file address never reached the server, so the silent page is its second request.
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));
    DestroyNow(view->Node());
    // Further frames give a late answer the chance to reach the destroyed view; it must add no
    // third error.
    RunFrames(2);
    EXPECT_EQ(logged.Errors().size(), 2u);
}

}  // namespace
}  // namespace Platform
