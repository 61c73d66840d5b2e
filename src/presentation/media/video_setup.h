#pragma once

#include "net/config/data_storage.h"
#include "platform/render/render_settings.h"

/// What the three video components have in common.
namespace Halmora::VideoSetup {

/// While a video is about, frames are shown on every second refresh.
inline void SlowFrames() { Platform::Quality::Current().verticalSync = 2; }
inline void RestoreFrames() { Platform::Quality::Current().verticalSync = 0; }

inline float StartVolume() { return DataStorage::BGM_Volume.Get(); }

}  // namespace Halmora::VideoSetup
