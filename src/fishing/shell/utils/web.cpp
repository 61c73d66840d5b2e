/*
 * Runs web requests and image downloads as routines on the one `Utils` object. The GET and POST
 * methods hand `WebRequests::Send` a request and a function that turns the response into the
 * callback's code; they differ in that function and in how the request is built. The image methods
 * go through `FetchTexture`, which passes on a decoded texture. `HttpImg` and `HttpPreloadImg`
 * share the `textures` cache, keyed by URL.
 */
#include "fishing/shell/game_logger.h"
#include "fishing/shell/utils.h"
#include "platform/core/lasting.h"
#include "platform/http/http.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/ui/image.h"

namespace Fish {

using namespace Platform;

/// Runs requests as routines of the one `Utils`.
struct WebRequests {
    using CodeOf = int (*)(const HttpResponse&);
    using TextureArrived = Delegate<void(const Ref<PixelTexture>&)>;

    static void Send(HttpRequest request, int timeout, CodeOf codeOf, Utils::HttpCallback callback) {
        request.timeLimit = static_cast<float>(timeout);
        Utils::inst()->StartRoutine(Await(std::move(request), [codeOf, callback](const HttpResponse& response) {
            // The second argument is the body on success and otherwise the error text, so the body
            // of an error status does not reach the caller.
            if (callback) callback(codeOf(response), response.Succeeded() ? response.Text() : response.error);
        }));
    }

    // `arrived` hears of success alone. An empty URL, a failed transfer or unreadable image data
    // ends in a logged warning.
    static void FetchTexture(const std::string& url, TextureArrived arrived) {
        if (url.empty()) return GameLogger::LogWarning("HttpImgRoutine : URL is empty or null.");
        Utils::inst()->StartRoutine(Await(HttpRequest::Get(url), [arrived](const HttpResponse& response) {
            if (const Ref<PixelTexture> texture = TextureOf(response)) arrived(texture);
        }));
    }

private:
    // Takes its arguments by value, since they must live in the routine while it is suspended.
    static Routine Await(HttpRequest request, Platform::HttpCallback completed) {
        // A routine that is stopped takes its request with it.
        struct Pending {
            Ref<HttpTransfer> transfer;
            // Runs after a normal end too, so `Abort` has to accept a finished transfer.
            ~Pending() { transfer->Abort(); }
        } pending{HttpClient::Start(std::move(request))};

        co_await pending.transfer;
        completed(pending.transfer->Response());
    }

    static Ref<PixelTexture> TextureOf(const HttpResponse& response) {
        if (!response.Succeeded()) {
            GameLogger::LogWarning(response.error);
            return {};
        }
        // Bad image data becomes a warning and an empty reference; exceptions of other types pass
        // through.
        try {
            const auto texture = Make<PixelTexture>();
            texture->Load(response.body);
            return texture;
        } catch (const FormatError& error) {
            GameLogger::LogWarning(error.what());
            return {};
        }
    }
};

namespace {

int PlainCode(const HttpResponse& response) { return response.Succeeded() ? Utils::kHttpOk : Utils::kHttpFailed; }

// Tells an answer with an error status from other failures, which `PlainCode` lumps together.
int DetailedCode(const HttpResponse& response) {
    return response.outcome == HttpOutcome::ErrorStatus ? Utils::kHttpErrorStatus : PlainCode(response);
}

// A transfer that breaks off after a head of 200 must not pass for a success.
int StatusCode(const HttpResponse& response) {
    // Success is 200, an error status such as 404 is passed on, and any other failure is 0.
    if (response.Succeeded()) return 200;
    return response.outcome == HttpOutcome::ErrorStatus ? response.status : 0;
}

HttpRequest SignedForm(const std::string& url, const QueryParams& params) {
    FormFields fields(params.begin(), params.end());
    // The code is worked out from the parameters alone and then joins them as the last field.
    fields.emplace_back("code", Utils::GetUrlParamsCode(params));
    return HttpRequest::PostForm(url, fields);
}

void Show(const Ref<Image>& image, const Ref<Texture>& texture) {
    image->SetSprite(Make<Sprite>(texture, Rect::FromCorners(Vec2(0), texture->Size()), Vec2(0)));
}

}  // namespace

Ref<Utils> Utils::inst() {
    static Lasting<Ref<Utils>> instance;
    if (!*instance) {
        *instance = SceneObject::Create("Utils")->AddComponent<Utils>();
        (*instance)->Node()->MakePersistent();
    }
    return *instance;
}

void Utils::HttpGet(Text url, int timeout, HttpCallback callback) {
    WebRequests::Send(HttpRequest::Get(url), timeout, PlainCode, std::move(callback));
}

void Utils::HttpGet2(Text url, int timeout, HttpCallback callback) {
    WebRequests::Send(HttpRequest::Get(url), timeout, DetailedCode, std::move(callback));
}

void Utils::HttpGet3(Text url, int timeout, HttpCallback callback) {
    WebRequests::Send(HttpRequest::Get(url), timeout, StatusCode, std::move(callback));
}

void Utils::HttpPost(Text url, Text data, int timeout, HttpCallback callback) {
    WebRequests::Send(HttpRequest::PostMultipart(url, {{.content = data}}), timeout, PlainCode, std::move(callback));
}

void Utils::HttpPost(Text url, const QueryParams& fields, int timeout, HttpCallback callback) {
    WebRequests::Send(SignedForm(url, fields), timeout, PlainCode, std::move(callback));
}

void Utils::HttpPost2(Text url, const QueryParams& fields, int timeout, HttpCallback callback) {
    WebRequests::Send(SignedForm(url, fields), timeout, DetailedCode, std::move(callback));
}

// The cache fills on arrival, so two calls for one URL in quick succession both fetch it.
void Utils::HttpImg(const Ref<Image>& image, Text url) {
    if (const Ref<Texture> cached = ValueOr(inst()->textures, url)) return Show(image, cached);
    WebRequests::FetchTexture(url, [image, url](const Ref<PixelTexture>& texture) {
        // When the image is gone by now, the texture is not cached either.
        if (!image) return;
        Show(image, texture);
        inst()->textures[url] = texture;
    });
}

// Fetches without looking in the cache, and replaces what is there.
void Utils::HttpPreloadImg(Text url) {
    WebRequests::FetchTexture(url, [url](const Ref<PixelTexture>& texture) { inst()->textures[url] = texture; });
}

// Every URL ends in the same file, as PNG whatever format came in.
void Utils::HttpImgPngToNative(Text url) {
    WebRequests::FetchTexture(url, [](const Ref<PixelTexture>& texture) {
        Files::Write(Folders::Writable() + "/beauty_share.png", texture->EncodePng());
    });
}

}  // namespace Fish
