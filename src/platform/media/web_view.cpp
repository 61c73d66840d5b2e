/*
 * Fetches a page and shows it as scene objects inside a scroll view. A load runs as one routine:
 * it gets the document, shows it bare, then fetches in rounds what the page lacks and shows it
 * again after each. Showing builds a new page and replaces the old objects. A click is turned into
 * a point on the page, and a web link found there starts the next load.
 */
#include "platform/media/web_view.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/http/http.h"
#include "platform/http/url.h"
#include "platform/media/html_depth.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"

namespace Platform {

namespace {

constexpr float kTimeLimit = 30;
// In bytes, 16,777,216 for each file. One of exactly that size still passes.
constexpr size_t kLargestFile = 16 << 20;
// Checked before the page is built, since litehtml walks the elements recursively and each level
// costs stack.
constexpr size_t kDeepestNesting = 512;
constexpr int kMaxRounds = 3;  // A page names style sheets, which name other sheets, which name pictures.
constexpr const char* kFailurePage = "<h2 style='margin-top: 160px; text-align: center; color: #888'>网页无法打开</h2>";

/// A request of bounded size that ends with its owner.
struct Fetch {
    explicit Fetch(const std::string& address) {
        HttpRequest request = HttpRequest::Get(address, kTimeLimit);
        // The handler shares the buffer rather than pointing to the `Fetch`, so it stays valid
        // whichever of them ends first.
        request.onData = [body = body](ByteSpan piece) {
            if (body->size() + piece.size() > kLargestFile) throw OverflowError("The file is too large");
            body->insert(body->end(), piece.begin(), piece.end());
        };
        transfer = HttpClient::Start(std::move(request));
    }
    // A copy would abort the transfer that the original still waits for.
    Fetch(const Fetch&) = delete;
    ~Fetch() { transfer->Abort(); }

    std::shared_ptr<Bytes> body = std::make_shared<Bytes>();
    Ref<HttpTransfer> transfer;
};

template <class T>
Ref<T> AddGraphic(const Ref<SceneObject>& parent, const WebPage::Mark& mark) {
    const auto object = SceneObject::Create(mark.text.empty() ? "box" : "text", parent);
    object->SetLayer(parent->Layer());
    const auto rect = RectTransform::Of(object);
    rect->SetAnchorPreset(AnchorPreset::TopLeft);
    // The page counts y downwards and the scene upwards, so a mark 30 pixels down sits at -30.
    rect->SetAnchoredPosition({mark.box.x, -mark.box.y});
    rect->SetSize(mark.box.Size());
    const auto graphic = object->AddComponent<T>();
    graphic->SetColor(mark.color);
    return graphic;
}

void AddMark(const Ref<SceneObject>& parent, const WebPage::Mark& mark) {
    // A plain box has no picture and is just its color. A picture's mark keeps the default white,
    // which leaves it untinted.
    if (mark.text.empty()) return AddGraphic<RawImage>(parent, mark)->SetTexture(mark.picture);
    const auto label = AddGraphic<Label>(parent, mark);
    // Text from a page must appear as written, even where it looks like markup. Litehtml has
    // already broken the lines, so a label must not wrap again when it comes out slightly wider
    // than its box.
    label->SetRichText(false);
    label->SetWrap(false);
    label->SetAlignment(Alignment::Left);
    label->SetFontSize(mark.fontSize);
    label->SetFontStyle(mark.style);
    label->SetText(mark.text);
}

}  // namespace

void WebView::OnCreate() {
    Node()->GetOrAddComponent<RectMask>();
    Node()->GetOrAddComponent<RawImage>();
    content = RectTransform::Of(SceneObject::Create("Page", Node()));
    content->Node()->SetLayer(Node()->Layer());
    content->SetAnchorPreset(AnchorPreset::TopLeft);
    content->SetAnchoredPosition({});
    movement = Movement::Clamped;
}

// The address is set first, as `Load` reads it from the member. The old load is stopped before the
// new one starts, so that they cannot both show pages.
void WebView::LoadUrl(std::string address) {
    url = std::move(address);
    loading.Stop();
    loading = StartRoutine(Load());
}

Routine WebView::Load() {
    Report(LoadChange::Started, 0);
    const Fetch document(url);
    co_await document.transfer;
    // Only now, so the old page stays in place and can be scrolled until the answer is there.
    content->SetAnchoredPosition({});
    StopMovement();
    const std::string html = LoadText(*document.body);
    if (!document.transfer->Succeeded() || NestsDeeperThan(html, kDeepestNesting)) {
        Log::Error("The page {} cannot be loaded: {}", UrlForLog(url),
                   document.transfer->Succeeded() ? "its elements nest too deeply" : document.transfer->ErrorText());
        Show(kFailurePage, {});
        co_return Report(LoadChange::Failed, 0);
    }

    // After redirects this can differ from what was asked. It is set before showing, because
    // relative addresses are resolved against it.
    url = document.transfer->Response().url;
    WebPage::Files files;
    Show(html, files);
    // Progress goes 0.25, 0.5, 0.75 with three rounds, and the end reports 1. A page that lacks
    // nothing skips straight to the end.
    for (int round = 1; round <= kMaxRounds && !page->Missing().empty(); ++round) {
        const std::vector<std::string> addresses = page->Missing();
        // The transfers all start here and run side by side; the loop below only collects them in
        // order.
        const std::deque<Fetch> fetches(addresses.begin(), addresses.end());
        Report(LoadChange::Updated, static_cast<float>(round) / (kMaxRounds + 1));
        for (size_t index = 0; index < fetches.size(); ++index) {
            co_await fetches[index].transfer;
            // A failed file is stored empty, which keeps it out of the next missing list.
            files[addresses[index]] = fetches[index].transfer->Succeeded() ? std::move(*fetches[index].body) : Bytes();
        }
        Show(html, files);
    }
    Report(LoadChange::Finished, 1);
}

void WebView::Show(const std::string& html, const WebPage::Files& files) {
    page = std::make_unique<WebPage>(html, url, files, GetRectTransform()->Size());
    for (const Ref<SceneObject>& old : content->Node()->Children()) DestroyNow(old);
    // At least the view's size on both axes: a page 300 high in a view of 800 gets 800.
    content->SetSize(glm::max(page->Size(), GetRectTransform()->Size()));
    for (const WebPage::Mark& mark : page->Draw()) AddMark(content->Node(), mark);
}

void WebView::OnPointerClick(const Ref<PointerEvent>& event) {
    const std::optional<Vec2> point = content->ScreenToLocal(event->position, event->pressHit.camera);
    // Moving further than this between press and release is scrolling, not a click.
    const bool wasDragged = glm::distance(event->position, event->pressPosition) > 10;
    if (!page || !point || wasDragged) return;
    const std::string link = page->LinkAt({point->x, -point->y});
    // Other links, such as mail addresses, do nothing.
    if (IsWebAddress(link)) LoadUrl(link);
}

}  // namespace Platform
