#pragma once

#include <optional>

#include "fishing/table/actions/action.h"
#include "platform/animation/curve.h"
#include "platform/render/renderer.h"

namespace Fish {

/// Takes "_OverlayColor" and "_OverlayMultiple" to the material's "_HitColor" and "_HitMultiple" and away again, on
/// each material of the target's own renderer that has those two.
class GActionFlash : public GActionInterval {
public:
    explicit GActionFlash(float duration = 0.4f) : GActionInterval(duration) {}

    Handle Clone() const override { return Platform::Make<GActionFlash>(duration); }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;

protected:
    struct hitEffectInfo {
        Platform::Color hitColor;
        float hitMultiple = 0;
        Platform::Color srcColor;
        float srcMultipleValue = 0;
        int MatIndex = 0;
        Platform::PropertyBlock block;
    };

    /// `share` goes from the material's own look, at 0, to its hit look.
    void Rise(float share);
    void SetOverlay(hitEffectInfo& info, Platform::Color color, float multiple);

    Ref<Platform::Renderer> renderer;
    std::vector<hitEffectInfo> matDic;
};

/// The curve says how much of the hit look shows; without one that rises evenly.
class GActionFlashWithCurve final : public GActionFlash {
public:
    GActionFlashWithCurve(std::optional<Platform::AnimationCurve> curve, float duration)
        : GActionFlash(duration), _curve(std::move(curve)) {}

    Handle Clone() const override { return Platform::Make<GActionFlashWithCurve>(_curve, duration); }
    void Update(float time) override { Rise(_curve ? _curve->Evaluate(time) : time); }

private:
    std::optional<Platform::AnimationCurve> _curve;
};

}  // namespace Fish
