#pragma once

#include <utility>

namespace Platform {

/// Static state that is made on first use and never torn down, so that no destructor at exit meets another's remains.
///
///     State& TheState() {
///         static Lasting<State> state;
///         return *state;
///     }
template <class T>
class Lasting {
public:
    template <class... Args>
    explicit Lasting(Args&&... args) : value(std::forward<Args>(args)...) {}
    Lasting(const Lasting&) = delete;
    ~Lasting() {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};

}  // namespace Platform
