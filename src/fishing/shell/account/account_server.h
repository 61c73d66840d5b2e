#pragma once

#include "fishing/shell/utils.h"

/// What the calls of the account client share.
namespace Fish::AccountServer {

inline constexpr char kRetryText[] = "网络连接失败，请重试";
inline constexpr char kRetryLaterText[] = "网络连接失败，请稍后重试";

/// What the server answered. `whole` is null when that is no JSON.
struct Reply {
    const Json& Result() const { return Platform::Member(whole, "result"); }
    bool HasResult() const { return Result().is_object(); }
    /// A result without a code is no success.
    bool Succeeded() const { return IntOf(Result(), "code") == 0; }
    /// A member of the result; empty when it is missing.
    std::string Text(std::string_view name) const { return Platform::TextForm(Platform::Member(Result(), name)); }

    /// The servers write some of their numbers as texts.
    static std::optional<int> IntOf(const Json& object, std::string_view name);

    std::string text;
    Json whole;
};

using Replied = Delegate<void(const Reply&)>;
/// Takes the transport's error text.
using Unreachable = Delegate<void(const std::string& error)>;

/// Asks for the path with that query, and passes on whatever comes back. `unreachable` may be empty.
void GetAny(std::string_view path, const std::string& query, Replied replied, Unreachable unreachable);

/// The same, but a reply that is no JSON object ends the call.
void Get(std::string_view path, const std::string& query, Replied replied, Unreachable unreachable);

/// The same, with the parameters signed.
inline void GetSigned(std::string_view path, const QueryParams& params, Replied replied, Unreachable unreachable) {
    Get(path, Utils::GetUrlParams(params), std::move(replied), std::move(unreachable));
}

/// All the parameters together. Of two with one name, the first stays.
QueryParams Joined(std::initializer_list<QueryParams> groups);

}  // namespace Fish::AccountServer
