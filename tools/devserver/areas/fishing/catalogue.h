#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace DevServer {

/// What the table's server must agree on with its clients, read from the tables that they download.
struct Catalogue {
    struct TrackFish {
        int kind = 0;
        double enterTime = 0;  ///< Both in seconds from the start of the wave.
        double exitTime = 0;
    };

    /// Takes the folder "Config" of the base package.
    explicit Catalogue(const Platform::Path& config);

    std::map<std::string, std::vector<TrackFish>> tracks;
    std::map<int, int> scores;  ///< By kind: how many times the shot's cost a catch pays.
    std::map<int, int> costs;   ///< Of a shot, by weapon.
};

}  // namespace DevServer
