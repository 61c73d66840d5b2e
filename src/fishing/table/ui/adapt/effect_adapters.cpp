/*
 * Fits particle effects, masks and skeletal animations to the screen or canvas. The scales are set
 * once, at the start, so a later turn of the screen does not change them; ParticleMask alone works
 * again whenever its rectangle changes.
 */
#include "fishing/table/ui/adapt/effect_adapters.h"

#include "fishing/table/space/view.h"
#include "fishing/table/ui/adapt/design.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/render/shader.h"

namespace Fish {

using namespace Platform;

void ParticleScreenAdapter::OnStart() {
    const bool isUpright = IsPortrait || View::IsPortrait();
    const Vec2 design =
        isUpright ? Vec2(Design::kShortSide, Design::kLongSide) : Vec2(Design::kLongSide, Design::kShortSide);
    const Vec2 zoom = Screen::Size() / design;
    const float widening = zoom.x / zoom.y;

    // One axis stays at 1 and the other grows. A 1024 x 768 screen has a widening of 0.75, so the
    // height is stretched by 1.33.
    Vec2 stretch = widening >= 1 ? Vec2(widening, 1) : Vec2(1, 1 / widening);
    if (IsPortrait) {
        constexpr float kBarPixels = 198;
        stretch.y *= 1 - kBarPixels / Screen::Size().y;
    } else if (isUpright) {
        // Turns the 1136 x 640 footprint of a landscape effect into 640 x 1136.
        stretch *= Vec2(Design::kRatio, 1 / Design::kRatio);
    }
    Node()->SetLocalScale(Node()->LocalScale() * Vec3(stretch, 1));
}

void ParticleMask::OnRectChanged() {
    Mask::OnRectChanged();
    CutParticles();
}

void ParticleMask::CutParticles() {
    const std::array<Vec3, 4> corners = GetRectTransform()->WorldCorners();
    for (const Ref<ParticleRenderer>& renderer : GetComponentsInChildren<ParticleRenderer>()) {
        const Ref<Material> shared = renderer->SharedMaterial();
        // The shared material is only looked at; the limits go to the renderer's own, as another
        // mask may need different ones.
        if (!shared || !shared->GetShader() || shared->GetShader()->name != "Mobile/Particles/Additive Mask") continue;

        const Ref<Material> material = renderer->OwnMaterial();
        material->SetFloat("_MinX", corners[0].x);
        material->SetFloat("_MinY", corners[0].y);
        material->SetFloat("_MaxX", corners[2].x);
        material->SetFloat("_MaxY", corners[2].y);
    }
}

void UISkeletonAdapt::OnStart() {
    const float scale = Design::ScaleToCover(GetRectTransform()->Size(), Design::CanvasSize("main_canvas"));
    Node()->SetLocalScale({scale, scale, 1});
}

void UISkeletonAdaptLoading::OnStart() {
    const std::vector<Ref<Component>> players = Node()->GetComponentsWith<SkeletonPlayer>();
    auto& skeleton = dynamic_cast<SkeletonPlayer&>(*At(players, 0));
    const float aspect = Screen::Size().x / Screen::Size().y;
    // A 16:9 screen, about 1.78, plays main_start, and 4:3 falls through to the variant that is
    // scaled to the canvas height.
    if (aspect >= 1.7f) {
        skeleton.SetAnimation(0, aspect > 1.8f ? "main_start_iPhoneX" : "main_start", true);
        return;
    }
    skeleton.SetAnimation(0, "main_start_ipad", true);
    Node()->SetLocalScale({Vec2(Design::CanvasSize("/Canvas").y / Design::kShortSide), 1});
}

}  // namespace Fish
