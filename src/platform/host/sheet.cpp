#include "platform/host/sheet.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace Platform {
namespace {

// Plain and light, so that nobody takes a sheet for a window of the game.
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kPaper{0.98f, 0.98f, 0.97f, 1};
constexpr Color kInk{0.12f, 0.13f, 0.15f, 1};
constexpr Color kFaintInk{0.42f, 0.44f, 0.47f, 1};
constexpr Color kQuiet{0.89f, 0.9f, 0.91f, 1};
constexpr Color kProminent{0.09f, 0.5f, 0.36f, 1};

constexpr Vec2 kPanelSize{620, 360};
constexpr float kInnerWidth = 556;
constexpr float kButtonGap = 16;

Ref<SceneObject> AddNode(const std::string& name, const Ref<SceneObject>& parent, Vec2 position, Vec2 size) {
    const Ref<SceneObject> node = SceneObject::Create(name, parent);
    RectTransform::Of(node)->SetAnchoredPosition(position);
    RectTransform::Of(node)->SetSizeDelta(size);
    return node;
}

void Write(const Ref<SceneObject>& node, const std::string& text, int size, Color color) {
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetRichText(false);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
}

Ref<SceneObject> MakeBackdrop(const std::string& name) {
    const Ref<SceneObject> root = SceneObject::Create(name);
    root->MakePersistent();
    RectTransform::Of(root);
    // A layer that nobody has defined goes in front of all others.
    root->AddComponent<Canvas>()->SetSortingLayerName("Host");
    root->AddComponent<CanvasScaler>()->SetScreenMatch(ScreenMatch::Expand);
    root->AddComponent<GraphicRaycaster>();

    const Ref<SceneObject> shade = SceneObject::Create("shade", root);
    RectTransform::Of(shade)->Fill();
    shade->AddComponent<Image>()->SetColor(kShade);
    return root;
}

void MakeButton(const Ref<SceneObject>& node, const Sheet::Choice& choice, bool isProminent) {
    node->AddComponent<Image>()->SetColor(isProminent ? kProminent : kQuiet);
    Write(AddNode("text", node, {}, RectTransform::Of(node)->Size()), choice.text, 26, isProminent ? kPaper : kInk);
    node->AddComponent<Button>()->clicked += [root = node->Root(), chosen = choice.chosen] {
        root->SetActive(false);
        Destroy(root);
        if (chosen) chosen();
    };
}

}  // namespace

void Sheet::Show() const {
    const Ref<SceneObject> panel = AddNode("panel", MakeBackdrop(name), {}, kPanelSize);
    panel->AddComponent<Image>()->SetColor(kPaper);
    Write(AddNode("title", panel, {0, 125}, {kInnerWidth, 44}), title, 28, kInk);
    Write(AddNode("headline", panel, {0, 45}, {kInnerWidth, 70}), headline, 48, kInk);
    Write(AddNode("note", panel, {0, -28}, {kInnerWidth, 36}), note, 22, kFaintInk);

    const float pitch = (kInnerWidth + kButtonGap) / choices.size();
    float x = (pitch - kButtonGap - kInnerWidth) / 2;
    for (const Choice& choice : choices) {
        MakeButton(AddNode(choice.name, panel, {x, -116}, {pitch - kButtonGap, 64}), choice,
                   &choice == &choices.back());
        x += pitch;
    }
}

}  // namespace Platform
