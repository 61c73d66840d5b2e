#pragma once

#include <array>
#include <functional>
#include <stop_token>
#include <string>

#include "platform/core/bytes.h"
#include "platform/packages/package_cache.h"

// The blocking half of every transfer, for worker threads. Each throws when it fails or is stopped.
namespace Platform {

/// The main address of a file, then its fallback.
using Addresses = std::array<std::string, 2>;

/// A version file or a manifest: tries each address in turn, until `accept` returns instead of throwing. The two
/// share the time limit, in seconds.
void FetchSmallFile(const Addresses& addresses, float timeLimit, std::stop_token stop,
                    const std::function<void(const Bytes&)>& accept);

/// One attempt to bring a bundle into the cache, going on from what earlier attempts left. `onProgress` is told how
/// many of its bytes are on disk. Threads that want the same bundle take turns, and the later finds it there.
void FetchBundle(const PackageCache& cache, const BundleRecord& bundle, const std::string& url, float timeLimit,
                 std::stop_token stop, const std::function<void(int64_t)>& onProgress);

}  // namespace Platform
