/*
 * Decides for each reply whether it goes wrong, and how. Add queues rules, and Take counts the
 * subject and spends one use of the first rule that fits. A stall taken there makes AwaitMending
 * block until Mend clears it or End rules out stalls for good. One mutex guards all of this state.
 */
#include "devserver/faults.h"

#include "platform/core/text.h"

namespace DevServer {

using namespace Platform;

void Faults::Add(Fault fault, std::string text, int count) {
    const std::scoped_lock lock(mutex);
    rules.push_back({fault, std::move(text), count});
}

void Faults::Mend() {
    const std::scoped_lock lock(mutex);
    rules.clear();
    isStalling = false;
    mended.notify_all();
}

void Faults::End() {
    const std::scoped_lock lock(mutex);
    hasEnded = true;
    mended.notify_all();
}

Fault Faults::Take(const std::string& subject) {
    // Whatever fails, the command that mends it must get through.
    if (subject.starts_with("/control/")) return Fault::None;

    const std::scoped_lock lock(mutex);
    ++counts[subject];
    for (Rule& rule : rules) {
        // A used-up rule stays in the list at 0 and is passed over, so two rules for the same text
        // take effect one after the other.
        if (rule.count == 0 || !Contains(subject, rule.text)) continue;
        if (rule.count != kAlways) --rule.count;
        if (rule.fault == Fault::Stall) isStalling = true;
        return rule.fault;
    }
    return Fault::None;
}

void Faults::AwaitMending() {
    std::unique_lock lock(mutex);
    mended.wait(lock, [this] { return !isStalling || hasEnded; });
}

int Faults::Count(std::string_view text) {
    const std::scoped_lock lock(mutex);
    int total = 0;
    for (const auto& [subject, count] : counts) total += Contains(subject, text) ? count : 0;
    return total;
}

void Corrupt(std::span<uint8_t> bytes) {
    // Rounding down leaves the shorter part whole: of 5 bytes the last 3 change.
    for (uint8_t& byte : bytes.subspan(bytes.size() / 2)) byte ^= 0x55;
}

}  // namespace DevServer
