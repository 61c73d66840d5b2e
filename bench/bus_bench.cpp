/*
 * Times raising one event on each of two event buses against a hash map of function lists. Measure
 * takes the way to listen and the way to trigger as callables, so all contenders get the same
 * names, listeners and arguments. It registers 400 listeners under 100 names but triggers a single
 * name.
 */
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fishing/shell/event_center.h"
#include "framework/events/notification.h"
#include "harness.h"

using namespace Platform;
using Fish::EventCenter;
using VelKit::Notification;

namespace {

constexpr int kNames = 100;
constexpr int kListeners = 4;

std::string NameOfEvent(int number) { return "EVENT_LUA2CS_" + std::to_string(number); }

/// Gives `listen` the same listeners for every contender, then times `trigger`.
void Measure(benchmark::State& state, auto listen, auto trigger) {
    size_t heard = 0;
    // The names are visited in turn, four times over: EVENT_LUA2CS_42 gets listeners 42, 142, 242
    // and 342.
    for (int i = 0; i < kNames * kListeners; ++i)
        listen(NameOfEvent(i % kNames), [&](Args args) { heard += args.size(); });

    const std::string name = NameOfEvent(42);
    const Value::Array args = {1, true};
    for (auto _ : state) trigger(name, args);
    benchmark::DoNotOptimize(heard);
}

void RaiseOnTheHallBus(benchmark::State& state) {
    Measure(
        state, [](const std::string& name, auto listener) { Notification::Listen(name, listener); },
        [](const std::string& name, Args args) { Notification::Trigger(name, args); });
    // The bus outlives this run, while its listeners refer to a counter that ended with Measure.
    // They must go before anything triggers again.
    Notification::ClearAllEvent();
}

void RaiseOnTheFishingBus(benchmark::State& state) {
    Measure(
        state, [](const std::string& name, auto listener) { EventCenter::Listen(name, listener); },
        [](const std::string& name, Args args) { EventCenter::Trigger(name, args); });
    EventCenter::inst().ClearAll();
}

void LoopOverFunctions(benchmark::State& state) {
    std::unordered_map<std::string, std::vector<std::function<void(Args)>>> table;
    Measure(
        state, [&](const std::string& name, auto listener) { table[name].push_back(listener); },
        [&](const std::string& name, Args args) {
            // The name was registered above, so the lookup needs no check. Two arguments to four
            // listeners add 8 to the count.
            for (const auto& listener : table.find(name)->second) listener(args);
        });
}

const Bench::Ratio kHall("bus.trigger/hall", 1.5, RaiseOnTheHallBus, LoopOverFunctions);
const Bench::Ratio kFishing("bus.trigger/fishing", 1.5, RaiseOnTheFishingBus, LoopOverFunctions);

}  // namespace
