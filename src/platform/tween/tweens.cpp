/*
 * Turns a change of a number, vector or colour into one kind of tween that works on four floats.
 * The makers for scene objects go through Of and To, which wrap getter and setter and end in
 * Numbers, where the tween is made and given its target. After that the base class drives it by
 * calling Show with a time within one play.
 */
#include "platform/tween/tweens.h"

#include "platform/core/class.h"

namespace Platform::Tweens {

namespace {

class ValueTween final : public Tween {
public:
    ValueTween(Delegate<Vec4()> get, Delegate<void(Vec4)> set, Vec4 end, float duration)
        : Tween(duration), get(std::move(get)), set(std::move(set)), end(end) {}

private:
    void Show(float time) override {
        // Rewind is not overridden, so this first reading also serves the later plays of a loop.
        if (!start && get) start = get();
        // A duration of 0 takes the first branch, so nothing divides by it. From 2 to 6, an eased
        // share of 0.5 sets 4, and a share of 1.1 sets 6.4.
        if (set) set(time >= duration ? end : LerpUnclamped(start.value_or(end), end, Eased(ease, time / duration)));
    }

    void DropReferences() override {
        // The delegates made by Of and Property hold a Ref to the target, which has to go as well.
        get = nullptr;
        set = nullptr;
        Tween::DropReferences();
    }

    Delegate<Vec4()> get;
    Delegate<void(Vec4)> set;
    std::optional<Vec4> start;
    Vec4 end;
};

}  // namespace

Ref<Tween> Numbers(Ref<Object> target, Delegate<Vec4()> get, Delegate<void(Vec4)> set, Vec4 end, float duration) {
    return Make<ValueTween>(std::move(get), std::move(set), end, duration)->SetTarget(std::move(target));
}

Ref<Tween> Property(const Ref<Object>& target, std::string_view name, const Value& end, float duration) {
    const Field* field = target->GetClass().FindField(name);
    if (!field) throw KeyError("{} has no field \"{}\"", target->GetClass().Name(), name);

    // The inner lambdas copy the target and the field pointer because they outlive this call.
    const auto tween = [&]<class T>(T value) {
        return To(
            target, [=] { return field->Get(target).As<T>(); }, [=](T next) { field->Set(target, next); }, value,
            duration);
    };
    if (field->type->kind != Type::Kind::Vector) return tween(end.As<float>());
    return *field->type->id == typeid(Color) ? tween(end.As<Color>()) : tween(end.As<Vec4>());
}

Ref<Tween> Move(const Ref<SceneObject>& object, Vec3 worldPosition, float duration) {
    return Of(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, duration);
}

Ref<Tween> LocalMove(const Ref<SceneObject>& object, Vec3 position, float duration) {
    return Of(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

Ref<Tween> Scale(const Ref<SceneObject>& object, Vec3 scale, float duration) {
    return Of(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

Ref<Tween> Rotate(const Ref<SceneObject>& object, Vec3 degrees, float duration) {
    return Of(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, degrees, duration);
}

Ref<Tween> After(float seconds, Callback callback) {
    // Without getter and setter Show changes nothing, so just the time and the completion remain.
    return Numbers({}, {}, {}, {}, seconds)->OnComplete(std::move(callback));
}

}  // namespace Platform::Tweens
