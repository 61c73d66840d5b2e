#pragma once

#include "platform/core/value.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"

/// Makes tweens. Each reads its start value when it first moves, after its delay, and ends exactly on its end value,
/// also with a duration of 0 or less. What is changed is the tween's target.
///
///     Tweens::Scale(node, Vec3(1), 0.2f)->SetEase(Ease::BackOut)->OnComplete(done);
namespace Platform::Tweens {

Ref<Tween> Numbers(Ref<Object> target, Delegate<Vec4()> get, Delegate<void(Vec4)> set, Vec4 end, float duration);

/// Any float, vector or colour. The target may be empty.
template <class T, class Get, class Set>
Ref<Tween> To(Ref<Object> target, Get get, Set set, T end, float duration) {
    if constexpr (std::is_same_v<T, float>) {
        return Numbers(
            std::move(target), [get] { return Vec4(get()); }, [set](Vec4 value) { set(value.x); }, Vec4(end), duration);
    } else {
        return Numbers(
            std::move(target), [get] { return Detail::Numbers(T(get())); },
            [set](Vec4 value) { set(Detail::FromNumbers<T>(value)); }, Detail::Numbers(end), duration);
    }
}

/// A property, by its getter and setter: `Tweens::Of(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
/// ...)`.
template <class Target, class Owner, class T, class Setter>
Ref<Tween> Of(const Ref<Target>& target, T (Owner::*get)() const, Setter set, std::type_identity_t<T> end,
              float duration) {
    const Ref<Target> held(&*target);
    return To(
        held, [held, get] { return (held.Get()->*get)(); }, [held, set](T value) { (held.Get()->*set)(value); }, end,
        duration);
}

/// A described field or property that holds a number, a vector or a colour.
Ref<Tween> Property(const Ref<Object>& target, std::string_view name, const Value& end, float duration);

Ref<Tween> Move(const Ref<SceneObject>& object, Vec3 worldPosition, float duration);
Ref<Tween> LocalMove(const Ref<SceneObject>& object, Vec3 position, float duration);
Ref<Tween> Scale(const Ref<SceneObject>& object, Vec3 scale, float duration);
/// To local Euler angles as they are given: 720 turns twice.
Ref<Tween> Rotate(const Ref<SceneObject>& object, Vec3 degrees, float duration);

/// A graphic or a canvas group.
template <class T>
Ref<Tween> Fade(const Ref<T>& target, float alpha, float duration) {
    return Of(target, &T::Alpha, &T::SetAlpha, alpha, duration);
}

template <class T>
Ref<Tween> Tint(const Ref<T>& target, Color color, float duration) {
    return Of(target, &T::GetColor, &T::SetColor, color, duration);
}

/// A rect transform's anchored position.
template <class T>
Ref<Tween> Slide(const Ref<T>& rect, Vec2 position, float duration) {
    return Of(rect, &T::AnchoredPosition, &T::SetAnchoredPosition, position, duration);
}

/// The same, but its y is left to others.
template <class T>
Ref<Tween> SlideX(const Ref<T>& rect, float x, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition().x; },
        [rect](float value) {
            rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
        },
        x, duration);
}

Ref<Tween> After(float seconds, Callback callback);

inline Ref<Sequence> NewSequence() { return Make<Sequence>(); }

}  // namespace Platform::Tweens
