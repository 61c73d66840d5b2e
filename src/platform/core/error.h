#pragma once

#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Platform {

/// The base of everything Halmora throws. It remembers the stack it was made on.
///
///     throw KeyError("No window is registered as \"{}\"", name);
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

    /// One frame a line, innermost first. Slow: the symbols are looked up now.
    virtual std::string Stack() const;

private:
    std::vector<const void*> frames;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };     ///< The caller passed something unusable.
struct NullError : Error { using Error::Error; };         ///< Something needed is empty or destroyed.
struct IndexError : Error { using Error::Error; };        ///< A position lies outside its sequence.
struct KeyError : Error { using Error::Error; };          ///< A key is missing, or is there already.
struct TypeError : Error { using Error::Error; };         ///< A value is not of the type asked for.
struct FormatError : Error { using Error::Error; };       ///< Text or bytes do not parse.
struct OverflowError : Error { using Error::Error; };     ///< A number does not fit.
struct StateError : Error { using Error::Error; };        ///< The call is not valid at this time.
struct UnsupportedError : Error { using Error::Error; };  ///< The call is never valid on this object.
struct IoError : Error { using Error::Error; };           ///< A file, socket or device failed.
// clang-format on

/// A type's name for a message, without its namespace.
std::string TypeName(const std::type_info& type);

/// The error's type and message: "KeyError: No window ...".
std::string Summary(const std::exception& error);

/// The stack of an `Error`; empty for other exceptions.
std::string StackOf(const std::exception& error);

/// Logs the exception being handled, with its stack. Call it from a catch block.
void LogCurrentException(std::string_view doing);

/// A boundary: runs `work`, logs whatever it throws, and tells whether it ended normally.
template <class Work>
bool Guard(std::string_view doing, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        LogCurrentException(doing);
        return false;
    }
}

/// The element at a position that comes from outside, such as a table, a server or a script.
template <class Sequence, std::integral Index>
decltype(auto) At(Sequence&& sequence, Index index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, std::size(sequence))) {
        throw IndexError("Index {} is outside a sequence of {}", index, std::size(sequence));
    }
    return sequence[static_cast<size_t>(index)];
}

/// What a pointer or an optional holds; throws when it holds nothing.
template <class Holder>
auto& Require(Holder&& holder, std::string_view what) {
    if (!holder) throw NullError("{} is missing", what);
    return *holder;
}

}  // namespace Platform
