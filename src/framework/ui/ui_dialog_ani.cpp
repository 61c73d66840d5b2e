#include "framework/ui/ui_dialog_ani.h"

#include "framework/events/notification.h"
#include "platform/tween/tweens.h"

namespace VelKit::UIDialogAni {

using namespace Platform;

namespace {

constexpr Vec3 kSwollen{1.05f};

void Play(const Ref<UIBase>& ui, UI_ANI_TYPE aniType, auto appendMotion, const char* event, Callback callback) {
    if (aniType == UI_ANI_TYPE::NONE && callback) callback();
    if (aniType != UI_ANI_TYPE::ScaleAni) return;

    const auto sequence = ui->Sequence("ScaleAni");
    ui->Node()->SetLocalScale(Vec3(1));
    appendMotion(sequence, ui->Node());
    sequence->OnComplete([=] {
        Notification::Trigger(event, {ui->UIName()});
        if (callback) callback();
    });
}

}  // namespace

void AppendPopIn(const Ref<Sequence>& sequence, const Ref<SceneObject>& node) {
    sequence->Append(Tweens::Scale(node, kSwollen, 0.15f));
    sequence->Append(Tweens::Scale(node, Vec3(1), 0.1f));
}

void AppendPopOut(const Ref<Sequence>& sequence, const Ref<SceneObject>& node) {
    sequence->Append(Tweens::Scale(node, kSwollen, 0.133f));
    sequence->Append(Tweens::Scale(node, Vec3(0), 0.133f));
}

void PlayOpenAni(const Ref<UIBase>& ui, UI_ANI_TYPE aniType, Callback callback) {
    Play(ui, aniType, AppendPopIn, kOpenEnded, std::move(callback));
}

void PlayCloseAni(const Ref<UIBase>& ui, UI_ANI_TYPE aniType, Callback callback) {
    Play(ui, aniType, AppendPopOut, kCloseEnded, std::move(callback));
}

}  // namespace VelKit::UIDialogAni
