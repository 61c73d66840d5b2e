/*
 * Turns the JSON of an animator controller into parameters and layers, and finds these again by
 * name. Parameters are read before the layers, because a condition keeps the index of its
 * parameter. Within a layer all states are read before any transition, because a transition keeps
 * the index of its target state. Unknown keys, states, parameters and behaviours throw while
 * reading, so the stored indices fit as long as nobody reorders or removes items in those vectors.
 */
#include "platform/animation/animator_controller.h"

#include "platform/animation/authoring.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

using Authoring::AllowOnly;
using Authoring::Items;
using Condition = AnimatorController::Condition;
using Layer = AnimatorController::Layer;

// The type of the JSON value decides the kind: "trigger" gives a Trigger that starts at 0, true
// gives a Bool at 1, 0.5 gives a Float, and whatever is left is taken as an Integer.
AnimatorParameter ReadParameter(std::string name, const Json& initial) {
    using enum AnimatorParameter::Kind;
    if (initial == "trigger") return {std::move(name), Trigger};
    if (initial.is_bool()) return {std::move(name), Bool, initial.get_bool() ? 1.0 : 0.0};
    return {std::move(name), initial.is_double() ? Float : Integer, AsDouble(initial)};
}

Condition::Test ReadTest(std::string_view sign) {
    if (sign == "==") return Condition::Test::Equal;
    if (sign == "!=") return Condition::Test::NotEqual;
    if (sign == "<") return Condition::Test::Less;
    if (sign == ">") return Condition::Test::Greater;
    throw FormatError("\"{}\" is none of ==, !=, < and >", sign);
}

/// "hit", "!win" or "state == 2".
Condition ReadCondition(std::string_view text, const AnimatorController& controller) {
    // Dropping empty pieces lets several spaces stand between words. At least one is needed,
    // though: "state==2" is a single word and would be looked up whole as a parameter name.
    const auto words = Split(text, ' ', EmptyPieces::Drop);
    if (words.size() != 1 && words.size() != 3) throw FormatError("\"{}\" is no condition", text);
    const int parameter = controller.FindParameter(TrimStart(words[0], "!"));
    if (parameter < 0) throw KeyError("there is no parameter for \"{}\"", text);
    if (words.size() == 3) return {parameter, ReadTest(words[1]), Parse<float>(words[2])};
    // One word tests against the default operand 0. So "hit" holds while its parameter is not 0,
    // and "!win" while its parameter equals 0.
    return {parameter, words[0].starts_with('!') ? Condition::Test::Equal : Condition::Test::NotEqual};
}

// Targets are looked up in `layer`, so its states must all be there before this is called.
std::vector<AnimatorController::Transition> ReadTransitions(const JsonArray& list, const Layer& layer,
                                                            const AnimatorController& controller) {
    std::vector<AnimatorController::Transition> transitions;
    for (const Json& json : list) {
        AllowOnly(json, {"to", "exitTime", "duration", "when"});
        auto& transition = transitions.emplace_back();
        const std::string target = AsString(RequireMember(json, "to"));
        transition.target = layer.FindState(target);
        if (transition.target < 0) throw KeyError("there is no state \"{}\"", target);
        transition.duration = Authoring::Read(json, "duration", 0.f);
        for (const Json& text : Items(json, "when")) {
            transition.conditions.push_back(ReadCondition(AsString(text), controller));
        }
        // A transition with neither conditions nor an exit time would have nothing to wait for, so
        // it gets 1, the end of the first pass. With "when" alone the exit time stays empty and
        // only the conditions count.
        if (HasMember(json, "exitTime") || transition.conditions.empty()) {
            transition.exitTime = Authoring::Read(json, "exitTime", 1.f);
        }
    }
    return transitions;
}

Ref<StateBehaviour> MakeBehaviour(const std::string& className) {
    const Class* type = Class::Find(className);
    // The cast below relies on this check, since the name comes from the content and could be that
    // of any described class.
    if (!type || !type->DerivesFrom(Class::Of<StateBehaviour>())) {
        throw KeyError("there is no state behaviour \"{}\"", className);
    }
    return type->Create().As<Ref<StateBehaviour>>();
}

AnimatorController::State ReadState(const Json& json, AssetSource* source) {
    AllowOnly(json, {"name", "clip", "speed", "loop", "transitions", "behaviours"});
    AnimatorController::State state{.name = AsString(RequireMember(json, "name")),
                                    .speed = Authoring::Read(json, "speed", 1.f)};
    if (const Json* clip = FindMember(json, "clip")) state.clip = AnimationClip::Read(*clip, state.name, source);
    // The clip has to be read first, because its own loop setting is the fallback. Without a clip
    // the fallback is false.
    state.loop = Authoring::Read(json, "loop", state.clip && state.clip->loop);
    for (const Json& name : Items(json, "behaviours")) state.behaviours.push_back(MakeBehaviour(AsString(name)));
    return state;
}

Layer ReadLayer(const Json& json, const AnimatorController& controller, AssetSource* source) {
    Layer layer{.weight = Authoring::Read(json, "weight", 1.f)};
    const JsonArray& states = Items(json, "states");
    // Keeps the promise that a layer has a first state to begin in.
    if (states.empty()) throw FormatError("a layer has no states");
    for (const Json& state : states) layer.states.push_back(ReadState(state, source));
    // A second pass, so that a state can lead to one listed after it: with "idle" at 0 and "run"
    // at 1, "idle" can already find "run". The index fits both lists because the first pass added
    // one state for each item.
    for (size_t i = 0; i < states.size(); ++i) {
        layer.states[i].transitions = ReadTransitions(Items(states[i], "transitions"), layer, controller);
    }
    layer.fromAnyState = ReadTransitions(Items(json, "fromAnyState"), layer, controller);
    return layer;
}

}  // namespace

bool Condition::HoldsFor(double value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

int Layer::FindState(std::string_view stateName) const { return Authoring::IndexOfName(states, stateName); }

Ref<AnimatorController> AnimatorController::Read(const Json& json, AssetSource* source) {
    AllowOnly(json, {"parameters", "states", "fromAnyState", "layers"});
    const auto controller = Make<AnimatorController>();
    for (const auto& parameter : Authoring::Entries(json, "parameters")) {
        controller->parameters.push_back(ReadParameter(parameter.key(), parameter.value()));
    }
    // The top-level object is itself read as layer 0. Its allowed keys do not include "weight", so
    // that layer keeps a weight of 1, and the items of "layers" follow from index 1.
    controller->layers.push_back(ReadLayer(json, *controller, source));
    for (const Json& layer : Items(json, "layers")) {
        // Checked here and not in ReadLayer, which also receives the top-level object with its
        // different set of keys.
        AllowOnly(layer, {"states", "fromAnyState", "weight"});
        controller->layers.push_back(ReadLayer(layer, *controller, source));
    }
    return controller;
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            if (state.clip && std::ranges::count(clips, state.clip) == 0) clips.push_back(state.clip);
        }
    }
    return clips;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return Authoring::IndexOfName(parameters, parameterName);
}

}  // namespace Platform
