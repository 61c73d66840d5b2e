#pragma once

#include "net/vocabulary.h"

namespace Halmora {

/// The "result" of an account server's reply, when the request succeeded and the result's "code" is 0. Throws for a
/// reply that is not JSON.
std::optional<Json> AcceptedResult(bool ok, const std::string& text);

}  // namespace Halmora
