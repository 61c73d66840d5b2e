/*
 * Opens popups under one canvas and keeps a shared list of those that are open, sorted by order.
 * Both loaders pass the new object to `AddTemplate`, which announces it and has `Add` enter it and
 * stack the canvas. When a popup is destroyed, its `UIPopupProperty` triggers the close event,
 * which the layer hears and answers by removing the entry. Posted popups wait in a second list,
 * from which `OnLateUpdate` takes one at a time. The layer must exist before anything loads:
 * `OnCreate` sets it, and without it the loaders return empty.
 */
#include "fishing/table/ui/popup/ui_popup.h"

#include <deque>
#include <filesystem>

#include "fishing/shell/asset.h"
#include "fishing/shell/bi.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/utils.h"
#include "platform/core/lasting.h"
#include "platform/packages/packages.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr char kTouchEffect[] = "ui_base_touch_effect";
constexpr char kNewcomerShop[] = "ui_shop_newer_newer_shop";
constexpr int32_t kNewcomerShopOpened = 123302;
constexpr size_t kOpeningsKept = 10;

// An open popup. The order is a copy from the time of entry, so a later change to the property
// does not move it in the list.
struct NodeInfo {
    std::string nodeName;
    float order = 0;
    float depth = 0;
    Ref<UIPopupProperty> property;
};

// A popup waiting its turn. If there is an action, it runs in place of loading the template.
struct PostInfo {
    std::string bundleName;
    std::string templateName;
    float order = 0;
    Callback action;
};

struct State {
    Ref<UIPopup> layer;
    std::vector<NodeInfo> nodes;       ///< By rising order.
    std::vector<PostInfo> posts;       ///< By falling order.
    std::deque<std::string> openings;  ///< Oldest first.
    Ref<UIPopupProperty> closing;      ///< The one whose close event is being delivered.
};

State& TheState() {
    static Lasting<State> state;
    return *state;
}

std::string NodeName(const std::string& bundleName, const std::string& templateName) {
    return bundleName + "_" + templateName;
}

Ref<SceneObject> InstantiateFromMiniPackage(const std::string& location) {
    const Ref<Package> package = Packages::Find(Game::MiniGamesPackageName);
    if (!package || !package->Contains(location)) return {};

    const Ref<AssetHandle> handle = package->LoadAssetSync(location);
    if (!handle->Succeeded()) GameLogger::LogError("加载预制体资源失败 : " + location);
    const Ref<SceneObject> original = handle->AssetAs<SceneObject>();
    const Ref<SceneObject> instance = original ? Instantiate(original) : nullptr;
    if (!instance) {
        // The handle has no owner yet, so it is released here when no instance came of it.
        handle->Release();
        return {};
    }
    // From here on a component on a child of the instance holds the handle, so that the two go
    // together.
    SceneObject::Create("HandleWatch", instance)->AddComponent<AutoReleaseHandle>()->Handle = handle;
    instance->SetName(std::filesystem::path(location).stem());
    return instance;
}

// Places each child in front of those before it by the sum of their depths: depths of 100, 50 and
// 20 give z = 0, -100 and -150. A child without the property adds no depth.
void StackInDepth(const Ref<SceneObject>& canvas) {
    float z = 0;
    for (const Ref<SceneObject>& child : canvas->Children()) {
        child->SetLocalPosition({Vec2(child->LocalPosition()), z});
        if (const auto property = child->GetComponent<UIPopupProperty>()) {
            z -= property->depth;
        } else {
            GameLogger::LogWarningFormat("Popup child error {0}", child->Name());
        }
    }
}

}  // namespace

void UIPopupProperty::OnDestroy() {
    // A listener may destroy another popup during the event, and that one's `OnDestroy` then runs
    // inside this one. Putting the outer value back afterwards keeps `closing` right for the rest
    // of the outer delivery.
    const Ref<UIPopupProperty> outer = std::exchange(TheState().closing, this);
    Guard("closing a popup", [&] { EventCenter::Trigger(Events::UI_POPUP_CLOSE, {nodeName}); });
    TheState().closing = outer;
}

// `OnLateUpdate` sets it to false as it takes a post; further posts wait until it is true again.
bool UIPopup::PostNext = true;

Ref<UIPopup> UIPopup::inst() { return TheState().layer; }

Ref<SceneObject> UIPopup::Load(Text bundleName, Text templateName, bool checkReduplicate) {
    if (CheckReduplicate(NodeName(bundleName, templateName), checkReduplicate) || !inst()) return {};

    const Ref<SceneObject> popup = Asset::LoadTemplate(inst()->canvas, bundleName, templateName);
    // `AddTemplate` sends the event itself on success, so here it goes out for a failed load too.
    // `LoadFromMiniPackage` sends it only on success.
    if (!AddTemplate(popup, bundleName, templateName)) {
        EventCenter::Trigger(Events::UI_POPUP_WINDOW, {bundleName, templateName});
    }
    return popup;
}

Ref<SceneObject> UIPopup::LoadFromMiniPackage(Text bundleName, Text templateName, bool checkReduplicate) {
    // The bundle name serves as a folder path here, to which the template name is joined with a
    // slash.
    if (templateName.empty() || !bundleName.starts_with("Assets/")) return {};
    if (CheckReduplicate(NodeName(bundleName, templateName), checkReduplicate) || !inst()) return {};

    const Ref<SceneObject> popup = InstantiateFromMiniPackage(bundleName + "/" + templateName);
    if (popup && inst()->canvas) Utils::SetParent(popup, inst()->canvas);
    AddTemplate(popup, bundleName, templateName);
    return popup;
}

bool UIPopup::AddTemplate(const Ref<SceneObject>& popup, Text bundleName, Text templateName) {
    if (!popup) return false;
    const auto property = popup->GetOrAddComponent<UIPopupProperty>();
    const std::string nodeName = NodeName(bundleName, templateName);
    // Comes before `Add`, so a listener that runs at once does not yet find this popup in the
    // list.
    EventCenter::Trigger(Events::UI_POPUP_WINDOW, {bundleName, templateName});
    BIShopOpen(nodeName);
    if (property) Add(nodeName, property);
    return true;
}

void UIPopup::Add(Text nodeName, const Ref<UIPopupProperty>& property) {
    property->nodeName = nodeName;
    std::vector<NodeInfo>& nodes = TheState().nodes;
    // Equal orders keep their order of arrival: a 5 entered into 0, 5, 5, 9 gets index 3. The same
    // index serves as the sibling index, so the children must follow the list, and `StackInDepth`
    // has to run after the move.
    const auto place = std::ranges::upper_bound(nodes, property->order, {}, &NodeInfo::order);
    const auto index = static_cast<int>(place - nodes.begin());
    nodes.insert(place, {nodeName, property->order, property->depth, property});
    property->Node()->SetSiblingIndex(index);
    if (inst() && inst()->canvas) StackInDepth(inst()->canvas);
}

void UIPopup::Post(std::string bundleName, std::string templateName, float order, Callback action) {
    std::vector<PostInfo>& posts = TheState().posts;
    // The list falls, so the highest order is at the front, and among equals the one posted first.
    const auto place = std::ranges::upper_bound(posts, order, std::greater(), &PostInfo::order);
    posts.insert(place, {std::move(bundleName), std::move(templateName), order, std::move(action)});
}

void UIPopup::OnNodeDestroy(Text nodeName) {
    State& state = TheState();
    // The event carries only a name, which a popup that stays open may share with the one that closes.
    const bool isOfClosing = !state.closing.IsEmpty() && state.closing->nodeName == nodeName;
    // Of two popups with one name, the entry that holds the closing property goes. An event that
    // comes from elsewhere removes the first entry with the name.
    const auto node = isOfClosing ? std::ranges::find(state.nodes, state.closing, &NodeInfo::property)
                                  : std::ranges::find(state.nodes, nodeName, &NodeInfo::nodeName);
    // Finding none is no error: `Clear` may have emptied the list before the event arrives.
    if (node != state.nodes.end()) state.nodes.erase(node);

    // The touch effect is the one popup that is always open.
    if (state.nodes.size() <= 1) EventCenter::Trigger(Events::UI_POPUP_CLEAR);
}

void UIPopup::Clear() {
    if (inst() && inst()->canvas) {
        const Ref<SceneObject> canvas = inst()->canvas;
        // Backwards, so that the indices still to come stay valid if a child leaves the canvas at
        // once.
        for (int index = canvas->ChildCount() - 1; index >= 0; --index) Destroy(canvas->Child(index));
    }
    TheState().nodes.clear();
}

bool UIPopup::CheckViewExist(Text nodeName) {
    const std::vector<NodeInfo>& nodes = TheState().nodes;
    return std::ranges::find(nodes, nodeName, &NodeInfo::nodeName) != nodes.end();
}

// The check counts as 1 when the touch effect is open, which leaves it out of the number.
int UIPopup::GetListViewCount() { return static_cast<int>(TheState().nodes.size()) - CheckViewExist(kTouchEffect); }

void UIPopup::BIShopOpen(Text nodeName) {
    std::deque<std::string>& openings = TheState().openings;
    // Makes room first, so that the list holds at most ten names, the one just opened included.
    if (openings.size() == kOpeningsKept) openings.pop_front();
    openings.push_back(nodeName);
    if (nodeName != kNewcomerShop) return;

    const Json newestFirst = JsonArray(openings.rbegin(), openings.rend());
    BI::Inst().ReportBi(kNewcomerShopOpened,
                        {"proj_pool", Game::playing ? "table" : "lobby", "proj_param01", newestFirst});
}

void UIPopup::OnCreate() {
    canvas = Node()->Child(0);
    TheState().layer = this;
}

void UIPopup::OnStart() { EventCenter::Listen(Events::UI_POPUP_CLOSE, {this, &UIPopup::OnPopupClose}); }

void UIPopup::OnPopupClose(Args args) { OnNodeDestroy(args[0].As<std::string>()); }

void UIPopup::OnLateUpdate() {
    std::vector<PostInfo>& posts = TheState().posts;
    if (!PostNext || posts.empty()) return;

    // Moved out and erased before the action runs, since the action may post again and so shift
    // the list.
    const PostInfo post = std::move(posts.front());
    posts.erase(posts.begin());
    // Set before the action or load, so that either can set it back to true and let the next post
    // through.
    PostNext = false;
    if (post.action) {
        post.action();
    } else {
        Load(post.bundleName, post.templateName, true);
    }
}

void UIPopup::OnDestroy() {
    EventCenter::Ignore(Events::UI_POPUP_CLOSE, {this, &UIPopup::OnPopupClose});
    State& state = TheState();
    // A newer layer may have taken this one's place; its lists must then stay untouched.
    if (state.layer != this) return;
    state.layer = nullptr;
    state.nodes.clear();
    state.posts.clear();
}

}  // namespace Fish
