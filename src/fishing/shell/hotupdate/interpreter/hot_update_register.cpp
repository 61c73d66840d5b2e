/*
 * Fills a new interpreter domain with what its scripts may ask for by name. A shape turns a
 * script's function into a delegate of one exact signature, a converter maps the name of a
 * delegate type to such a shape, and an adaptor wraps a script's object in a host object.
 * `Register` enters these tables in the domain, shapes before the converters that look them up. It
 * then redirects two log operations and sets up JSON handling, either through generated bindings
 * or through the Lua library.
 */
#include "fishing/config/ondemand/assets.h"
#include "fishing/config/ondemand/bosses.h"
#include "fishing/config/ondemand/decorations.h"
#include "fishing/shell/hotupdate/host_static_method.h"
#include "fishing/shell/hotupdate/interpreter/adaptors.h"
#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/core/log.h"
#include "platform/media/video_player.h"
#include "platform/packages/handles.h"
#include "platform/packages/services/message_service.h"
#include "platform/packages/services/spawner.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/events/pointer_event.h"

namespace Fish {

using namespace Platform;

namespace {

using Script = InterpreterDomain::Script;
using Text = std::string;

// The result type comes first and the parameters follow: `Function<bool, Vec2>` serves
// "bool(Vector2)", and `Function<float, float, float, float, float>` takes four floats and gives
// one. Each instance is a plain function without state, which is why its address can stand in the
// constant tables below.
template <class Result, class... Parameters>
Value Function(const Value& callback) {
    using Typed = Delegate<Result(Parameters...)>;
    // A delegate that only calls a script turns back into that script, and so would lose its types.
    return Typed([inner = callback.As<Typed>()](Parameters... arguments) { return inner(std::move(arguments)...); });
}

// An action gives nothing back, so only its parameters are listed: `kAction<bool, Text>` is
// `Function<void, bool, Text>`.
template <class... Parameters>
constexpr InterpreterDomain::Shape kAction = &Function<void, Parameters...>;
// Two values of one type and a float give a third value of that type.
template <class T>
constexpr InterpreterDomain::Shape kBlend = &Function<T, T, T, float>;
// Two values of one type give an `int32_t`.
template <class T>
constexpr InterpreterDomain::Shape kComparison = &Function<int32_t, T, T>;

// The text is a lookup key that nothing parses or checks against the function beside it, so both
// halves of a row must be changed together. Two keys may share a function, as "(list)" and
// "(array)" do. The shape "()" is missing because the domain's constructor registers it. Of two
// rows with the same key, the later one would win.
constexpr std::pair<const char*, InterpreterDomain::Shape> kShapes[] = {
    {"(object)", kAction<Value>},
    {"(string)", kAction<Text>},
    {"(int)", kAction<int32_t>},
    {"(long)", kAction<int64_t>},
    {"(float)", kAction<float>},
    {"(double)", kAction<double>},
    {"(bool)", kAction<bool>},
    {"(list)", kAction<Value::Array>},
    {"(array)", kAction<Value::Array>},
    {"(table)", kAction<Script>},
    {"(EventMessage)", kAction<std::shared_ptr<EventMessage>>},
    {"(SpawnHandle)", kAction<Ref<SpawnHandle>>},
    {"(AssetHandle)", kAction<Ref<AssetHandle>>},
    {"(AllAssetsHandle)", kAction<Ref<AllAssetsHandle>>},
    {"(SceneHandle)", kAction<Ref<SceneHandle>>},
    {"(RawFileHandle)", kAction<Ref<RawFileHandle>>},
    {"(PackageHandle)", kAction<Ref<PackageHandle>>},
    {"(SceneObject)", kAction<Ref<SceneObject>>},
    {"(PointerEvent)", kAction<Ref<PointerEvent>>},
    {"(Collision2D)", kAction<Collision2D>},
    {"(Collider2D)", kAction<Ref<Collider2D>>},
    {"(Collision)", kAction<Collision>},
    {"(Collider)", kAction<Ref<Collider>>},
    {"(Vector2)", kAction<Vec2>},
    {"(VideoPlayer)", kAction<Ref<VideoPlayer>>},
    {"(TrackEntry)", kAction<Ref<TrackEntry>>},
    {"(bool, string)", kAction<bool, Text>},
    {"(string, object)", kAction<Text, Value>},
    {"(int, string)", kAction<int32_t, Text>},
    {"(string, string)", kAction<Text, Text>},
    {"(int, int, long, long)", kAction<int32_t, int32_t, int64_t, int64_t>},

    {"object(object)", &Function<Value, Value>},
    {"string(string)", &Function<Text, Text>},
    {"float(float, float, float, float)", &Function<float, float, float, float, float>},
    {"float(float, float, float)", kBlend<float>},
    {"Vector2(Vector2, Vector2, float)", kBlend<Vec2>},
    {"Vector3(Vector3, Vector3, float)", kBlend<Vec3>},
    {"Vector4(Vector4, Vector4, float)", kBlend<Vec4>},
    {"Color(Color, Color, float)", kBlend<Color>},
    {"Quaternion(Quaternion, Quaternion, float)", kBlend<Quat>},
    {"bool(Vector2)", &Function<bool, Vec2>},
    {"int(table, table)", kComparison<Script>},
    {"bool(string)", &Function<bool, Text>},
    {"bool(table)", &Function<bool, Script>},
    {"int(int, int)", kComparison<int32_t>},
    {"bool()", &Function<bool>},
    {"Json(Json)", &Function<Json, Json>},
    {"int()", &Function<int32_t>},
    {"float()", &Function<float>},
    {"long()", &Function<int64_t>},
    {"int(Json)", &Function<int32_t, Json>},
    {"long(Json)", &Function<int64_t, Json>},
    {"int(DecorationTable, DecorationTable)", kComparison<std::shared_ptr<Config::CfgPersonalDec::DecorationTable>>},
    {"int(MusicData, MusicData)", kComparison<std::shared_ptr<Config::CfgGameMusic::MusicData>>},
    {"int(AssetUpdateTag, AssetUpdateTag)", kComparison<std::shared_ptr<Config::CfgAssetUpdateTag::Table>>},
};

// The right side must be a key of `kShapes` or the built-in "()", spelled the same down to the
// spaces, or `Register` throws `KeyError`. For example, "Downloader.OnProgress" leads to "(int,
// int, long, long)", and so to a delegate that takes two `int32_t` and two `int64_t`.
constexpr std::pair<const char*, const char*> kConverters[] = {
    {"UiCallback", "()"},
    {"UiCallback<float>", "(float)"},
    {"UiCallback<double>", "(double)"},
    {"UiCallback<int>", "(int)"},
    {"UiCallback<long>", "(long)"},
    {"UiCallback<bool>", "(bool)"},
    {"UiCallback<string>", "(string)"},
    {"LowMemoryCallback", "()"},
    {"GAction.CallBack", "()"},
    {"UiCallback<Vector2>", "(Vector2)"},
    {"VideoPlayer.Callback", "(VideoPlayer)"},
    {"TrackEntry.Callback", "(TrackEntry)"},
    {"Comparison<table>", "int(table, table)"},
    {"Predicate<string>", "bool(string)"},
    {"Tween.Completion", "()"},
    {"MessageCallback", "()"},
    {"Comparison<int>", "int(int, int)"},
    {"TouchListener.Callback1", "bool(Vector2)"},
    {"TouchListener.Callback2", "(Vector2)"},
    {"TimerCallback", "(object)"},
    {"Predicate<table>", "bool(table)"},
    {"MessageCallback2", "(bool)"},
    {"AnimationCallback.Callback", "()"},
    {"Downloader.OnFinish", "(bool)"},
    {"Downloader.OnProgress", "(int, int, long, long)"},
    {"Downloader.OnError", "(string, string)"},
    {"Tween.Getter<int>", "int()"},
    {"Tween.Setter<int>", "(int)"},
    {"Tween.Getter<float>", "float()"},
    {"Tween.Setter<float>", "(float)"},
    {"Tween.Getter<long>", "long()"},
    {"Tween.Setter<long>", "(long)"},
    {"Comparison<DecorationTable>", "int(DecorationTable, DecorationTable)"},
    {"Comparison<MusicData>", "int(MusicData, MusicData)"},
    {"Comparison<AssetUpdateTag>", "int(AssetUpdateTag, AssetUpdateTag)"},
};

// Gives the constructors of the adaptor classes one common function type, so that they fit in a
// table. Each call makes a new adaptor, even for the same script object. Whether the script has
// the needed methods shows only when they are called.
template <class T>
Ref<Object> MakeAdaptor(const Ref<InterpreterDomain>& domain, const Script& instance) {
    return Make<T>(domain, instance);
}

// The left side is the name that a script passes to `Domain`'s `Adapt`.
constexpr std::pair<const char*, InterpreterDomain::Adaptor> kAdaptors[] = {
    {"Enumerator", &MakeAdaptor<EnumeratorAdaptor>},
    {"Comparable", &MakeAdaptor<ComparableAdaptor>},
    {"FloatComparer", &MakeAdaptor<FloatComparerAdaptor>},
    {"AsyncStateMachine", &MakeAdaptor<AsyncStateMachineAdaptor>},
};

// The level is a template argument because the replacement receives only a message and a stack;
// each instance is thus a function that `RedirectLog` can take directly.
template <LogLevel kLevel>
void LogWithStack(const Text& message, const Text& stack) {
    // The parentheses matter: they make a line of 71 dashes, while braces would make a text of two
    // characters.
    Log::Write({kLevel, fmt::format("{}\n{}\n{}", message, Text(71, '-'), stack)});
}

}  // namespace

void HotUpdateRegister::Register(const Ref<InterpreterDomain>& domain) {
    // Shapes must come first, since `RegisterConverter` looks its shape up at once and keeps the
    // function it finds.
    for (const auto& [name, shape] : kShapes) domain->RegisterShape(name, shape);
    for (const auto& [delegateType, shape] : kConverters) domain->RegisterConverter(delegateType, shape);
    // Until this runs, the three names are nil in the domain's scripts, because its constructor
    // hides them. Any other name would fail the assertion in `bindValueType`.
    for (const char* name : {"Vector2", "Vector3", "Quaternion"}) domain->RegisterValueType(name);
    for (const auto& [name, adaptor] : kAdaptors) domain->RegisterAdaptor(name, adaptor);
    // Only these two operations are replaced. Scripts' calls of the others still reach the state's
    // original `Log`.
    domain->RedirectLog("Info", &LogWithStack<LogLevel::Info>);
    domain->RedirectLog("Warning", &LogWithStack<LogLevel::Warning>);

    // The generated class is found by name at run time, so a build without it still links and
    // takes the other branch, which opens the Lua JSON library instead.
    if (const Class* generated = Class::Find(kGeneratedBindings)) {
        HostStaticMethod(*generated, "Initialize").Invoke({domain});
    } else {
        Log::Warning("{} is not in this build: scripts map their JSON records themselves", kGeneratedBindings);
        domain->Lua()->OpenCJson();
    }
}

}  // namespace Fish
