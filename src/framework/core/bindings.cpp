/*
 * Registers logging, timers and the request helper under text names, so that they can be reached
 * by name. Logging and the timers are sets of static members and go in as namespaces, while the
 * request helper is a singleton; TimerEvent is described as a type of its own. Log calls pass
 * through LogValues, which turns loosely typed arguments into the logger's format arguments. The
 * array at the end holds the three functions that do the registering.
 */
#include "framework/core/describe_singleton.h"
#include "framework/core/logging.h"
#include "framework/core/overload.h"
#include "framework/core/request_utils.h"
#include "framework/core/timer.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/size_fitter.h"

namespace VelKit {

using namespace Platform;

namespace {

// The category is a template parameter, so that each instance is a plain function of the message
// and its arguments, and one body serves Log, LogWarning and LogError.
template <VAZizev::Category kCategory>
void LogValues(const Value& msg, Args args) {
    std::vector<FormatArgument> arguments;
    for (const Value& value : args) {
        // Whole and real numbers keep their type for the formatter, and everything else goes in as
        // text. The arguments 3, 0.5 and "ab" become an int32_t, a double and a string, in the
        // order given.
        if (const auto* integer = value.Peek<int32_t>()) {
            arguments.emplace_back(*integer);
        } else if (const auto* real = value.Peek<double>()) {
            arguments.emplace_back(*real);
        } else {
            arguments.emplace_back(value.ToString());
        }
    }
    VAZizev::Write(kCategory, msg.ToString(), arguments);
}

void DescribeLogging() {
    using Self = VAZizev;
    using enum VAZizev::Category;
    // The two output switches are read through load(), so each is registered as a getter and a
    // setter instead of a pointer to the variable.
    DescribeNamespace("VAZizev")
        .StaticProperty(
            "IsOutputConsole", [] { return Self::IsOutputConsole.load(); }, [](bool on) { Self::IsOutputConsole = on; })
        .StaticProperty(
            "IsOutputFile", [] { return Self::IsOutputFile.load(); }, [](bool on) { Self::IsOutputFile = on; })
        .StaticMethod("Log", &LogValues<Info>)
        .StaticMethod("LogWarning", &LogValues<Warning>)
        .StaticMethod("LogError", &LogValues<Error>)
        .StaticMethod("Init", &Self::Init)
        .StaticMethod("FlushLog", &Self::FlushLog)
        .StaticMethod("Assert", &Self::Assert);
}

void DescribeTimers() {
    // A timer's working state is registered along with its methods, so renaming or retyping one of
    // these fields affects users of the names as well as Timer.
    Describe<TimerEvent>("TimerEvent")
        .State("TimerName", &TimerEvent::TimerName)
        .State("RepeatCount", &TimerEvent::RepeatCount)
        .State("CurrentRepeat", &TimerEvent::CurrentRepeat)
        .State("IsIgnoreTimeScale", &TimerEvent::IsIgnoreTimeScale)
        .State("CallBack", &TimerEvent::CallBack)
        .State("TimerSpace", &TimerEvent::TimerSpace)
        .State("CurrentTimer", &TimerEvent::CurrentTimer)
        .State("IsDone", &TimerEvent::IsDone)
        .Method("Update", &TimerEvent::Update)
        .Method("CompleteTimer", &TimerEvent::CompleteTimer)
        .Method("CallBackTimer", &TimerEvent::CallBackTimer)
        .Method("ResetTimer", &TimerEvent::ResetTimer);

    using Self = Timer;
    using Name = std::string;
    // TimerEvents() is called here and the address of its result is kept, so the container must
    // stay in one place for as long as the registration is used. An overloaded name has no single
    // address, so Overload picks each version by its parameter types, and several versions are
    // registered under one name. Two versions of CallBackOfIntervalTimer with three parameters
    // differ only in the second, bool or int32_t, so a count of the arguments cannot tell them
    // apart.
    DescribeNamespace("Timer")
        .StaticField("TimerEvents", &Self::TimerEvents())
        .StaticMethod("Update", &Self::Update)
        .StaticMethod("AddTimer", &Self::AddTimer)
        .StaticMethod("GetIsExistTimer", &Self::GetIsExistTimer)
        .StaticMethod("GetTimer", &Self::GetTimer)
        .StaticMethod("DestroyAllTimer", &Self::DestroyAllTimer, {false})
        .StaticMethod("DelayCallBack", Overload<float, Callback>(&Self::DelayCallBack))
        .StaticMethod("DelayCallBack", Overload<float, bool, Callback>(&Self::DelayCallBack))
        .StaticMethod("CallBackOfIntervalTimer", Overload<float, Callback>(&Self::CallBackOfIntervalTimer))
        .StaticMethod("CallBackOfIntervalTimer", Overload<float, bool, Callback>(&Self::CallBackOfIntervalTimer))
        .StaticMethod("CallBackOfIntervalTimer", Overload<float, bool, Name, Callback>(&Self::CallBackOfIntervalTimer))
        .StaticMethod("CallBackOfIntervalTimer", Overload<float, int32_t, Callback>(&Self::CallBackOfIntervalTimer))
        .StaticMethod("CallBackOfIntervalTimer",
                      Overload<float, bool, int32_t, Callback>(&Self::CallBackOfIntervalTimer))
        .StaticMethod("CallBackOfIntervalTimer",
                      Overload<float, bool, int32_t, Name, Callback>(&Self::CallBackOfIntervalTimer))
        .StaticMethod("DestroyTimer", Overload<Ref<TimerEvent>, bool>(&Self::DestroyTimer), {false})
        .StaticMethod("DestroyTimer", Overload<std::string_view, bool>(&Self::DestroyTimer), {false})
        .StaticMethod("ResetTimer", Overload<const Ref<TimerEvent>&>(&Self::ResetTimer))
        .StaticMethod("ResetTimer", Overload<std::string_view>(&Self::ResetTimer));
}

void DescribeRequests() {
    using Self = RequestUtils;
    // The lists fill the last parameters in their declared order, which differs between methods:
    // false and then nullptr for SetAsyncImage, but nullptr and then false for DownloadJsonFile.
    DescribeSingleton<Self>("RequestUtils")
        .State("cdnurl", &Self::cdnurl)
        .Property("DownPath", &Self::DownPath)
        .Method("SetAsyncImage", &Self::SetAsyncImage, {false, nullptr})
        .Method("SetAsyncImage1", &Self::SetAsyncImage1, {false, nullptr})
        .Method("DownloadJsonFile", &Self::DownloadJsonFile, {nullptr, false})
        .Method("GetConfigStr", &Self::GetConfigStr)
        .Method("isDownFileExit", &Self::isDownFileExit)
        .Method("CleanCacheImage", &Self::CleanCacheImage)
        .Method("GetTimeStamp", &Self::GetTimeStamp, {true})
        .Method("ReBuildLayout", &Self::ReBuildLayout)
        .Method("GetContentSizeFitterPreferredSize", &Self::GetContentSizeFitterPreferredSize);
}

// A new Describe function has to be added here as well, since nothing else in the file calls
// these.
const Bindings kBindings[] = {Bindings(DescribeLogging), Bindings(DescribeTimers), Bindings(DescribeRequests)};

}  // namespace
}  // namespace VelKit
