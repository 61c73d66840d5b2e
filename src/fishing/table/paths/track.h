#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Fish {

/// The authored scripts of the waves: which fish come when, and on which paths.
class Track {
public:
    struct Wave {
        int32_t fishResId = 0;
        float enterTime = 0;  ///< Both in seconds from the start of the wave.
        float exitTime = 0;
        int32_t pathId = 0;
    };

    /// Reads the index and every track that it lists. A missing or bad file throws, and those before it stay.
    static void Init();
    static void Reload() { Init(); }

    /// In file order; null for an unknown name.
    static std::shared_ptr<const std::vector<Wave>> GetWaves(std::string_view trackName);
};

}  // namespace Fish
