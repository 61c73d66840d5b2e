/*
 * Runs the HTTP client against a small local server that records requests and can answer,
 * redirect, cut off or hang as told. Fetch returns the finished response, while Start returns a
 * handle and reports through a callback on the main thread. Trouble is found in the response's
 * outcome and error text rather than in an exception, and a refused connection is kept apart from
 * an error status. The tests that wait for posted work run it through RunPostedUntil, because
 * callbacks could not arrive otherwise.
 */
#include "platform/http/http.h"

#include <future>

#include <gmock/gmock.h>

#include "platform/core/main_thread.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

namespace Platform {
namespace {

using namespace testing;
using HttpClient::Fetch;
using Testing::RunPostedUntil;

struct Http : Test {
    HttpRequest Get(const std::string& path) { return HttpRequest::Get(server.Url(path)); }

    Testing::HttpServer server;
};

TEST_F(Http, SendsEachKindOfRequestAsGiven) {
    server.On("*", {.body = "fine", .headers = {{"ETag", "7"}}});
    // The path goes out as written: the dots are not resolved and an existing escape is not
    // escaped again, but the space must be encoded.
    EXPECT_EQ(Fetch(Get("/a/../b c?id=x+y==&s=%2f")).Text(), "fine");
    const HttpResponse head = Fetch(HttpRequest::Head(server.Url("/")));
    // Form fields keep the order given, z before a, and a space becomes a plus sign.
    Fetch(HttpRequest::PostForm(server.Url("/"), {{"z", "鱼 &~(x)"}, {"a", ""}}));
    // The length is given because the body contains a zero byte, where a C string would end.
    Fetch(HttpRequest::Post(server.Url("/"), std::string("a\0b", 3), "application/json"));
    // The content holds a line break and two dashes, which is how a part boundary starts, and it
    // must still arrive whole.
    Fetch(HttpRequest::PostMultipart(server.Url("/"), {{.name = "log", .content = "one\r\n--two"}}));
    Fetch(HttpRequest::PostMultipart(server.Url("/"), {{.content = "unnamed"}}));

    const auto requests = server.Requests();
    // Stops the test here if a request is missing, since the lines below index into the list.
    ASSERT_THAT(requests, SizeIs(6));
    EXPECT_EQ(requests[0].target, "/a/../b%20c?id=x+y==&s=%2f");
    EXPECT_EQ(head.Header("etag"), "7");
    EXPECT_THAT(head.body, IsEmpty());
    EXPECT_EQ(requests[2].body, "z=%E9%B1%BC+%26%7E(x)&a=");
    EXPECT_EQ(requests[3].body, std::string("a\0b", 3));
    EXPECT_EQ(requests[3].headers.at("content-type"), "application/json");
    EXPECT_EQ(requests[4].body, "one\r\n--two");
    EXPECT_EQ(requests[5].body, "unnamed");
}

TEST_F(Http, TellsAConnectionFailureFromAnErrorStatus) {
    const Testing::TempDir dir;
    // The file really exists, so a client that followed the redirect to it would succeed and fail
    // this test.
    const std::string file = "file://" + dir.Write("private", "text");
    server.On("/escape", {.status = 302, .headers = {{"Location", file}}});
    server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // Promises ten bytes and closes after four, which must not pass for a complete body.
    server.On("/cut", {.body = "0123456789", .cutAfter = 4});
    for (const std::string& url : {Testing::UnreachableUrl(), file, server.Url("/escape"), server.Url("/loop"),
                                   server.Url("/cut"), server.Url("/a\r\nHost: b"), std::string("http://")}) {
        const HttpResponse response = Fetch(HttpRequest::Get(url + "?token=sesame"));
        EXPECT_EQ(response.outcome, HttpOutcome::ConnectionFailure) << url;
        // The error text may end up in a log, so the query must not appear in it.
        EXPECT_THAT(response.error, AllOf(Not(IsEmpty()), Not(HasSubstr("sesame"))));
    }

    // A redirect that ends in a 404 is an answer from a server, not a failed connection. The
    // headers are those of the last response, so the Location of the first is gone.
    server.On("/moved", {.status = 302, .headers = {{"Location", "/missing"}}});
    const HttpResponse missing = Fetch(Get("/moved"));
    EXPECT_EQ(missing.outcome, HttpOutcome::ErrorStatus);
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.Header("Location"), std::nullopt);
}

TEST_F(Http, StreamsARangeAfterItsHead) {
    server.Serve("/ranged", "0123456789");
    server.Serve("/empty", "");
    // This server ignores the range and sends everything, so the head reports a start of 0
    // although 6 was asked for. A caller that appends to a file has to look at this before it
    // writes.
    server.On("/whole", {.body = "0123456789", .honoursRange = false});
    server.On("/error", {.status = 500, .body = "an error page"});
    const std::tuple<const char*, int, const char*> cases[] = {{"/ranged", 6, "from 6: 6789"},
                                                               {"/whole", 6, "from 0: 0123456789"},
                                                               {"/empty", 0, "from 0: "},
                                                               {"/error", 0, ""}};
    for (const auto& [path, start, expected] : cases) {
        std::string seen;
        HttpRequest request = Get(path);
        request.rangeStart = start;
        request.onHead = [&](const HttpResponse& head) { seen += fmt::format("from {}: ", head.RangeStart().value()); };
        request.onData = [&](ByteSpan piece) { seen += AsChars(piece); };
        Fetch(request);
        EXPECT_EQ(seen, expected);
    }

    HttpRequest refused = Get("/ranged");
    // An exception from the caller's own handler ends the transfer, and its message becomes the
    // error.
    refused.onData = [](ByteSpan) { throw IoError("The disk is full"); };
    EXPECT_THAT(Fetch(refused), AllOf(Field(&HttpResponse::outcome, HttpOutcome::Aborted),
                                      Field(&HttpResponse::error, "The disk is full")));
}

TEST_F(Http, ASilentServerMeetsEachLimitOrAStop) {
    server.On("/silent", {.hangs = true});
    // Sends four of its ten bytes and then falls silent, so the limits are also tried in the
    // middle of a body.
    server.On("/stalls", {.body = "0123456789", .cutAfter = 4, .hangs = true});
    for (const char* path : {"/silent", "/stalls"}) {
        // Walks over both limits by pointer to member, which gives four combinations with the two
        // paths.
        for (float HttpRequest::*limit : {&HttpRequest::timeLimit, &HttpRequest::stallLimit}) {
            HttpRequest request = Get(path);
            request.*limit = 0.05f;
            EXPECT_THAT(Fetch(request).error, HasSubstr("Timeout"));
        }
    }

    // Requests from the loop above are already on record, so the wait below looks for one more
    // than these.
    const size_t earlier = server.Requests().size();
    std::stop_source stop;
    auto response = std::async([&] { return Fetch(Get("/silent"), stop.get_token()); });
    // Waiting until the server has seen the request makes the stop hit a transfer that is under
    // way.
    EXPECT_TRUE(RunPostedUntil([&] { return server.Requests().size() > earlier; }));
    stop.request_stop();
    EXPECT_EQ(response.get().outcome, HttpOutcome::Aborted);
}

TEST_F(Http, CompletesOnceOnTheMainThreadAndNeverAtOnce) {
    server.Serve("/fine", "fine");
    server.On("/stalls", {.body = "0123456789", .cutAfter = 5, .hangs = true});
    std::vector<HttpOutcome> outcomes;
    const HttpCallback note = [&](const HttpResponse& response) {
        EXPECT_TRUE(MainThread::IsCurrent());
        outcomes.push_back(response.outcome);
    };
    // An address that cannot be used is still reported through the callback, not from inside
    // Start.
    HttpClient::Start(HttpRequest::Get("\n"), note);
    const auto fine = HttpClient::Start(Get("/fine"), note);
    const auto stalled = HttpClient::Start(Get("/stalls"), note);
    EXPECT_THAT(outcomes, IsEmpty());

    // Five of ten bytes give a progress of 0.5, so one request is finished and the other is half
    // done when both are aborted.
    ASSERT_TRUE(RunPostedUntil([&] { return fine->IsDone() && stalled->Progress() == 0.5f; }));
    // Aborting a finished request must change nothing: its outcome stays Success and no second
    // callback comes.
    fine->Abort();
    stalled->Abort();
    ASSERT_TRUE(RunPostedUntil([&] { return stalled->IsDone(); }));
    EXPECT_THAT(outcomes, ElementsAre(HttpOutcome::ConnectionFailure, HttpOutcome::Success, HttpOutcome::Aborted));
    EXPECT_EQ(fine->Response().Text(), "fine");
}

TEST(Https, RefusesACertificateThatNobodyVouchesFor) {
    const Testing::HttpServer server(Testing::HttpServer::Security::SelfSigned);
    EXPECT_THAT(Fetch(HttpRequest::Get(server.Url("/"))).error, HasSubstr("certificate"));
    // The connection fails before a request is sent, so nothing of it reaches the server.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST(Url, DecodesAndIsLoggedWithoutItsSecrets) {
    // Hex digits may be in either case, and a percent sign without two of them after it is left as
    // it stands.
    EXPECT_EQ(UrlDecode("%E9%b1%BC+%zz%4"), "鱼 %zz%4");
    EXPECT_EQ(UrlEncodePath("a b/鱼+.png"), "a%20b/%E9%B1%BC%2B.png");
    // The name, password, query and fragment go, but the @ in the path stays, so the search for a
    // login must end at the first slash after the host.
    EXPECT_EQ(UrlForLog("https://me:pw@host/a@b?token=1#x"), "https://host/a@b");
}

}  // namespace
}  // namespace Platform
