#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/numbers.h"

namespace Platform {

/// One argument of `Format`: a text, an optional (none is empty), or anything for which `ToText(value, form)`,
/// `ToText(value)` or `value.ToText()` exists. It keeps its own copy.
class FormatArgument {
public:
    template <class T>
    requires(!std::same_as<std::decay_t<T>, FormatArgument>) FormatArgument(const T& value)
        : write([kept = Keep(value)](std::string_view form) { return Write(kept, form); }) {}

    std::string In(std::string_view form) const { return write(form); }

private:
    template <class T>
    static auto Keep(const T& value) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return value;
        }
    }

    template <class T>
    static std::string Write(const std::optional<T>& value, std::string_view form) {
        return value ? Write(*value, form) : std::string();
    }

    template <class T>
    static std::string Write(const T& value, [[maybe_unused]] std::string_view form) {
        if constexpr (std::same_as<T, std::string> || std::same_as<T, char>) {
            return std::string() + value;
        } else if constexpr (requires { ToText(value, form); }) {
            return ToText(value, form);
        } else if constexpr (requires { value.ToText(form); }) {
            return value.ToText(form);
        } else if constexpr (requires { value.ToText(); }) {
            return value.ToText();
        } else {
            return ToText(value);
        }
    }

    std::function<std::string(std::string_view)> write;
};

/// `Format`, for arguments whose number is known only at run time.
std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

/// The composite formatter, for the patterns that tables, servers and scripts supply: `{0}`, `{0,5}`, `{0,-5}`,
/// `{0:D2}`, `{0:f1}`, and `{{` and `}}` for braces. Throws `FormatError` for a stray brace or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatWith(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

}  // namespace Platform
