#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace VelKit {

/// Keeps a bus's replaced listener lists until no raise is under way. So a raise walks its list in place, and neither
/// copies it nor takes a handle, whose atomic count would cost as much as the rest of the raise. Main thread only.
template <class T>
class Retired {
public:
    /// What is retired stays in memory while any of these lives.
    class Hold {
    public:
        explicit Hold(Retired& retired) : retired(retired) { ++retired.holds; }
        Hold(const Hold&) = delete;
        ~Hold() {
            if (--retired.holds == 0 && !retired.kept.empty()) retired.Drop();
        }

        void Retire(std::unique_ptr<const T> replaced) const { retired.kept.push_back(std::move(replaced)); }

    private:
        Retired& retired;
    };

private:
    // The list is emptied first, because the destructor of a listener's target may use the bus.
    [[gnu::noinline]] void Drop() { std::exchange(kept, {}); }

    std::vector<std::unique_ptr<const T>> kept;
    int holds = 0;
};

}  // namespace VelKit
