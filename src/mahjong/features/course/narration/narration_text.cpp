/*
 * Shows a clip's words and moves the view through them with a tween sequence, which exists only
 * for words too tall for the view.
 */
#include "mahjong/features/course/narration/narration_text.h"

#include "platform/tween/tweens.h"
#include "platform/ui/layout/layout.h"

namespace Halmora {

using namespace Platform;

void NarrationText::Show(std::string words) {
    // An old sequence would go on moving the view under the new words.
    StopScrolling();
    TxtDesc->SetText(std::move(words));
    // Without this, `ScrollThrough` could measure the height of the previous words.
    Layout::RebuildNow(RectTransform::Of(TxtDesc->Node()));
    TxtScrollView->SetVerticalPosition(1);
}

void NarrationText::ScrollThrough(float clipSeconds) {
    constexpr float kStandSeconds = 2;
    const auto heightOf = [](const Ref<Component>& part) { return RectTransform::Of(part->Node())->Size().y; };
    if (heightOf(TxtDesc) <= heightOf(TxtScrollView)) return;

    // From the top at 1 down to 0. A clip of 12 seconds stands for 2 and scrolls for 10.
    const auto scroll = Tweens::Of(TxtScrollView, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, 0,
                                   clipSeconds - kStandSeconds);
    _descSequence = Tweens::NewSequence()->AppendInterval(kStandSeconds)->Append(scroll->SetEase(Ease::Linear));
}

void NarrationText::StopScrolling() {
    if (const auto sequence = std::exchange(_descSequence, nullptr)) sequence->Kill();
}

void NarrationText::OnDramaPause(Args args, BaodianType levelType) const {
    if (!_descSequence || args[2].As<BaodianType>() != levelType) return;
    args[1].As<BaoDianPlayBtnState>() == BaoDianPlayBtnState::PLAY ? _descSequence->Pause() : _descSequence->Resume();
}

}  // namespace Halmora
