/*
 * Carries out the instant actions on the target, if there is one. Progress is ignored, so every
 * update acts: a second one would flip a sprite back.
 */
#include "fishing/table/actions/instant_actions.h"

#include "platform/render/sprite_renderer.h"

namespace Fish {

using namespace Platform;

namespace {

// The pointer to member lets both axes share this code, and the exclusive or with true inverts the
// flag. A target without a sprite renderer is left alone.
void Toggle(const GAction::Target& target, bool SpriteRenderer::*flip) {
    if (const auto sprite = target ? target->GetComponent<SpriteRenderer>() : nullptr) (*sprite).*flip ^= true;
}

}  // namespace

GAction::Handle GAction::Show() { return Make<GActionShow>(); }
GAction::Handle GAction::Hide() { return Make<GActionHide>(); }
GAction::Handle GAction::RemoveSelf() { return Make<GActionRemoveSelf>(); }
GAction::Handle GAction::FlipX() { return Make<GActionFlipX>(); }
GAction::Handle GAction::FlipY() { return Make<GActionFlipY>(); }
GAction::Handle GAction::CallFunc(CallBack cb) { return Make<GActionCallFunc>(std::move(cb)); }

void GActionShow::Update(float) {
    if (target) target->SetActive(true);
}

void GActionHide::Update(float) {
    if (target) target->SetActive(false);
}

void GActionFlipX::Update(float) { Toggle(target, &SpriteRenderer::flipX); }
void GActionFlipY::Update(float) { Toggle(target, &SpriteRenderer::flipY); }

}  // namespace Fish
