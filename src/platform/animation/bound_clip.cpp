/*
 * Ties the tracks of a clip to the objects and components below a root, then writes their values
 * at the playhead. The constructor does the searching once, and Apply goes through the targets
 * found and passes each to Write. A weight below 1 mixes the clip's value with the one the target
 * has at that moment, so the order in which several clips are applied affects the result.
 */
#include "platform/animation/bound_clip.h"

namespace Platform {
namespace {

using Property = ClipTrack::Property;

// From a weight of 1 on, the wanted value is taken as it is, without rounding and without going
// beyond it.
template <class T>
T Blend(const T& current, const T& wanted, float weight) {
    return weight < 1 ? LerpUnclamped(current, wanted, weight) : wanted;
}

// A vector keeps the shape of the field's current value, and any other field is treated as one
// number in x. With 2 in the field, 6 wanted and a weight of 0.25, it writes 3.
void WriteNumbers(const Field& field, const Value& component, Vec4 numbers, float weight) {
    const Value current = field.Get(component);
    if (const auto* vector = current.Peek<VectorValue>()) {
        field.Set(component, VectorValue{Blend(vector->numbers, numbers, weight), vector->shape});
    } else {
        field.Set(component, Blend(current.As<float>(), numbers.x, weight));
    }
}

}  // namespace

BoundClip::BoundClip(Playhead start, const Ref<SceneObject>& root) : head(std::move(start)) {
    if (!head.clip) return;
    for (const ClipTrack& track : head.clip->tracks) {
        Target target{&track, track.path.empty() ? root : root->Find(track.path)};
        if (!target.object) continue;
        if (track.property == Property::Field) {
            target.component = target.object->GetComponent(*track.component);
            target.field = track.field;
            if (!target.component) continue;
        } else if (track.property == Property::Color) {
            // The first component whose class has a "color" field wins. `component` is set even
            // for those without one, so the check after the loop has to look at `field`.
            for (const Ref<Component>& component : target.object->ComponentsInPlace()) {
                target.component = component;
                if ((target.field = component->GetClass().FindField("color"))) break;
            }
            if (!target.field) continue;
        }
        targets.push_back(std::move(target));
    }
}

void BoundClip::Apply(float weight) const {
    const float time = head.ClipTime();
    for (const Target& target : targets) {
        // Checked again each time, since a target may have been destroyed after binding, even by a
        // hook that an earlier write in this loop ran.
        if (target.object && (!target.field || target.component)) Write(target, time, weight);
    }
}

void BoundClip::Write(const Target& target, float time, float weight) {
    const ClipTrack& track = *target.track;
    SceneObject& object = *target.object;
    if (!track.steps.empty()) {
        // Stepped values cannot be mixed, so the clip takes over at half weight: at 0.4 the target
        // keeps its value, at 0.5 it gets the key's.
        if (weight < 0.5f) return;
        const Value& value = track.steps[KeyIndexAt(track.steps, time)].value;
        return target.field ? target.field->Set(target.component, value) : object.SetActive(value.As<bool>());
    }

    const Vec4 numbers = track.Sample(time);
    const auto turnTo = [&](Quat wanted) {
        object.SetLocalRotation(weight < 1 ? glm::slerp(object.LocalRotation(), wanted, weight) : wanted);
    };
    switch (track.property) {
        case Property::Position: return object.SetLocalPosition(Blend(object.LocalPosition(), Vec3(numbers), weight));
        case Property::Scale: return object.SetLocalScale(Blend(object.LocalScale(), Vec3(numbers), weight));
        case Property::Rotation: return turnTo(Quat(numbers.w, numbers.x, numbers.y, numbers.z));
        // A partial weight goes through quaternions, so that the turn is blended as a rotation and
        // not angle by angle.
        case Property::Angles: return weight < 1 ? turnTo(FromEuler(numbers)) : object.SetLocalEulerAngles(numbers);
        default: return WriteNumbers(*target.field, target.component, numbers, weight);
    }
}

}  // namespace Platform
