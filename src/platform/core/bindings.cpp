/*
 * Describes the core types and the clock, random and log functions under the names by which they
 * are looked up at run time. The descriptions are built in one function, which a constant at
 * namespace scope hands to `Bindings`.
 */
#include "platform/core/clock.h"
#include "platform/core/describe.h"
#include "platform/core/log.h"
#include "platform/core/operation.h"
#include "platform/core/random.h"

namespace Platform {
namespace {

void DescribeCore() {
    Describe<Object>("Object").Property("isDestroyed", &Object::IsDestroyed);
    Describe<Callable>("Callable").Method("Invoke", &Callable::CallForValue);
    Describe<Operation>("Operation")
        .Property("isDone", &Operation::IsDone)
        .Property("succeeded", &Operation::Succeeded)
        .Property("error", &Operation::ErrorText)
        .Property("progress", &Operation::Progress)
        .Method("WhenDone", &Operation::WhenDone);

    Describe<Bounds>("Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);
    // Only `timeScale` has a setter, so the other times are read-only. They are bound as functions
    // and read afresh each time, which lets `deltaTime` give the fixed length inside a fixed step.
    DescribeNamespace("Clock")
        .Constant("fixedDeltaTime", Clock::kFixedDeltaTime)
        .StaticProperty("deltaTime", &Clock::DeltaTime)
        .StaticProperty("unscaledDeltaTime", &Clock::UnscaledDeltaTime)
        .StaticProperty("time", &Clock::Time)
        .StaticProperty("unscaledTime", &Clock::UnscaledTime)
        .StaticProperty("realTime", &Clock::RealTime)
        .StaticProperty("frameCount", &Clock::FrameCount)
        .StaticProperty("timeScale", &Clock::TimeScale, &Clock::SetTimeScale);
    // The lambdas pick one overload of `Random::Range` each, so the name called decides between
    // whole and real numbers, not the arguments.
    DescribeNamespace("Random")
        .StaticMethod("Integer", [](int min, int max) { return Random::Range(min, max); })
        .StaticMethod("Range", [](float min, float max) { return Random::Range(min, max); });
    DescribeNamespace("Log")
        .StaticMethod("Info", [](const Value& message) { Log::Info(message.ToString()); })
        .StaticMethod("Warning", [](const Value& message) { Log::Warning(message.ToString()); })
        .StaticMethod("Error", [](const Value& message) { Log::Error(message.ToString()); });
}

const Bindings kBindings(DescribeCore);

}  // namespace
}  // namespace Platform
