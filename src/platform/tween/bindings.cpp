/*
 * Describes the easing curves, the tween classes and the tween functions by name for the binding
 * layer. A global object receives DescribeTweens, which describes the curves first, then Tween,
 * then Sequence with Tween as its base, and last the free functions under "Tweens".
 */
#include "platform/core/describe.h"
#include "platform/tween/tweens.h"

namespace Platform {
namespace {

void DescribeEases() {
    Description<void> eases("Ease", {.id = &typeid(Ease), .isEnum = true});
    int number = 0;
    eases.Constant("Linear", Ease::Linear);
    // The families and forms must stay in the order of the enum, because the values are counted
    // and not looked up. Linear is 0, so "SineIn" gets 1, "QuadOut" gets 5 and "BounceInOut" gets
    // 30. A family added to the enum must be added at the same place here.
    for (const std::string family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce"}) {
        for (const char* form : {"In", "Out", "InOut"}) eases.Constant(family + form, static_cast<Ease>(++number));
    }
}

void DescribeTweens() {
    DescribeEases();
    Describe<Tween>("Tween")
        .Method("SetEase", &Tween::SetEase)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops, {false})
        .Method("SetUnscaled", &Tween::SetUnscaled)
        .Method("SetTarget", &Tween::SetTarget)
        .Method("OnUpdate", &Tween::OnUpdate)
        .Method("OnComplete", &Tween::OnComplete)
        .Method("Pause", &Tween::Pause)
        .Method("Resume", &Tween::Resume)
        .Method("Kill", &Tween::Kill, {false})
        .Property("isPlaying", &Tween::IsPlaying);
    Describe<Sequence, Tween>("Sequence")
        .Method("Append", &Sequence::Append)
        .Method("Join", &Sequence::Join)
        .Method("Insert", &Sequence::Insert)
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Method("AppendCallback", &Sequence::AppendCallback);
    // "To" goes through a lambda that passes an empty first argument, so its callers give just the
    // getter, the setter, the end value and the duration.
    DescribeNamespace("Tweens")
        .StaticMethod("To", [](Delegate<float()> get, Delegate<void(float)> set, float end,
                               float duration) { return Tweens::To({}, get, set, end, duration); })
        .StaticMethod("Property", &Tweens::Property)
        .StaticMethod("Move", &Tweens::Move)
        .StaticMethod("LocalMove", &Tweens::LocalMove)
        .StaticMethod("Scale", &Tweens::Scale)
        .StaticMethod("Rotate", &Tweens::Rotate)
        .StaticMethod("After", &Tweens::After)
        .StaticMethod("NewSequence", &Tweens::NewSequence)
        .StaticMethod("KillAllOf", &Tween::KillAllOf, {false});
}

const Bindings kBindings(DescribeTweens);

}  // namespace
}  // namespace Platform
