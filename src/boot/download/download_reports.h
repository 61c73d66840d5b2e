#pragma once

#include "net/vocabulary.h"
#include "platform/packages/downloader.h"

namespace Halmora {

/// Begins a package download that reports the fraction of its bytes, and its end. Either callback may be empty.
void BeginReporting(const Ref<Platform::Downloader>& downloader, Delegate<void(float fraction)> onProgress,
                    Delegate<void(bool succeeded)> onFinish);

}  // namespace Halmora
