#pragma once

#include "framework/ui/ui_base.h"

/// The pop with which dialogs come and go.
namespace VelKit::UIDialogAni {

/// Raised with the window's name, just before the callback.
inline constexpr char kOpenEnded[] = "EVENT_DIALOG_OPEN_ANI_END";
inline constexpr char kCloseEnded[] = "EVENT_DIALOG_CLOSE_ANI_END";

/// Each takes the place of the other while that is running. With `NONE` the callback runs at once, without the event.
void PlayOpenAni(const Ref<UIBase>& ui, UI_ANI_TYPE aniType, Callback callback);
void PlayCloseAni(const Ref<UIBase>& ui, UI_ANI_TYPE aniType, Callback callback);

/// The two motions by themselves, for any node.
void AppendPopIn(const Ref<Platform::Sequence>& sequence, const Ref<SceneObject>& node);
void AppendPopOut(const Ref<Platform::Sequence>& sequence, const Ref<SceneObject>& node);

}  // namespace VelKit::UIDialogAni
