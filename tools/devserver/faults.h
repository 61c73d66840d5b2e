#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/bytes.h"

namespace DevServer {

enum class Fault {
    None,
    Drop,     ///< The request is handled, but its reply never comes.
    Stall,    ///< The reply waits until the faults are mended.
    Cut,      ///< Half of it comes, and the connection ends.
    Corrupt,  ///< All of it comes, with wrong bytes.
};

/// The faults that replies are still to suffer. A reply's subject is its request's path, or its message's dispatch key.
/// Any thread may use it.
class Faults {
public:
    static constexpr int kAlways = -1;

    /// For the next `count` replies whose subject contains the text.
    void Add(Fault fault, std::string text, int count);
    /// Forgets every fault, and lets stalled web replies go.
    void Mend();
    /// From now on nothing stalls.
    void End();

    /// Counts a reply, and tells what it suffers.
    Fault Take(const std::string& subject);
    /// Blocks while a reply is to stall.
    void AwaitMending();
    /// How many replies had the text in their subject.
    int Count(std::string_view text);

private:
    struct Rule {
        Fault fault;
        std::string text;
        int count;
    };

    std::mutex mutex;
    std::condition_variable mended;
    std::vector<Rule> rules;
    std::map<std::string, int> counts;
    bool isStalling = false;
    bool hasEnded = false;
};

/// Spoils the second half of the bytes.
void Corrupt(std::span<uint8_t> bytes);

}  // namespace DevServer
