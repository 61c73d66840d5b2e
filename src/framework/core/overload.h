#pragma once

namespace VelKit {

/// Picks a function's overload by its parameters, for a description: `Overload<float, float>(&Util::Random)`.
template <class... Parameters>
struct OverloadPicker {
    template <class Result>
    auto operator()(Result (*function)(Parameters...)) const {
        return function;
    }

    template <class Result, class Owner>
    auto operator()(Result (Owner::*method)(Parameters...)) const {
        return method;
    }
};

template <class... Parameters>
inline constexpr OverloadPicker<Parameters...> Overload{};

}  // namespace VelKit
