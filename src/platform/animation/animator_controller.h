#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Platform {

class Animator;

/// What a layer of an animator is playing.
struct AnimatorStateInfo {
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }

    std::string name;          ///< Empty when there is no state.
    float normalizedTime = 0;  ///< 1 at the end of the first pass, and growing from there.
    float length = 0;          ///< In seconds.
    bool loop = false;
};

/// Code attached to a state by its described class name. All animators of the controller share the one instance.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

struct AnimatorParameter {
    enum class Kind { Float, Integer, Bool, Trigger };

    std::string name;
    Kind kind = Kind::Float;
    double initial = 0;
};

/// The states, transitions and parameters that animators share: a ".animator" file (see docs/content.md).
class AnimatorController : public Object {
public:
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool HoldsFor(double value) const;

        int parameter = 0;
        Test test = Test::NotEqual;
        double operand = 0;
    };

    struct Transition {
        int target = 0;
        std::optional<float> exitTime;  ///< The normalised time to wait for.
        float duration = 0;             ///< Of the cross-fade, in seconds.
        std::vector<Condition> conditions;
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;  ///< May be empty.
        float speed = 1;
        bool loop = false;
        std::vector<Transition> transitions;
        std::vector<Ref<StateBehaviour>> behaviours;
    };

    struct Layer {
        /// -1 when there is none.
        int FindState(std::string_view stateName) const;

        std::vector<State> states;  ///< Never empty. The layer begins in the first.
        std::vector<Transition> fromAnyState;
        float weight = 1;
    };

    /// Throws when the JSON is malformed, or names a state, parameter or behaviour that does not exist.
    static Ref<AnimatorController> Read(const Json& json, AssetSource* source = nullptr);

    /// Each once, in the order of the states.
    std::vector<Ref<AnimationClip>> Clips() const;
    /// -1 when there is none.
    int FindParameter(std::string_view parameterName) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace Platform
