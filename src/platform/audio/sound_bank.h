#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "platform/core/bytes.h"

namespace Platform {

struct SoundParameter {
    std::string name;
    float min = 0;
    float max = 1;
    float initial = 0;
    float seekSpeed = 0;  ///< Units a second by which it follows a new value; 0 follows at once.
};
BOOST_DESCRIBE_STRUCT(SoundParameter, (), (name, min, max, initial, seekSpeed))

struct GainPoint {
    float at = 0;
    float gain = 1;
};
BOOST_DESCRIBE_STRUCT(GainPoint, (), (at, gain))

/// One sound of an event. An event's layers start together.
struct SoundLayer {
    std::string sound;
    float volume = 1;
    bool loop = false;
    std::string parameter;         ///< When set, the volume is scaled by `curve` at this parameter's value.
    std::vector<GainPoint> curve;  ///< In rising order, joined by straight lines and level beyond the ends.
};
BOOST_DESCRIBE_STRUCT(SoundLayer, (), (sound, volume, loop, parameter, curve))

struct SoundEvent {
    std::string path;   ///< "event:/..."
    float fadeOut = 0;  ///< Seconds that a fading stop takes.
    bool is3D = false;
    float minDistance = 1;
    float maxDistance = 20;
    std::vector<SoundParameter> parameters;
    std::vector<SoundLayer> layers;
};
BOOST_DESCRIBE_STRUCT(SoundEvent, (), (path, fadeOut, is3D, minDistance, maxDistance, parameters, layers))

/// Sound events, and the encoded sounds that they play. docs/sound.md has the file's layout.
struct SoundBank {
    std::vector<SoundEvent> events;
    std::map<std::string, Bytes> sounds;

    /// Throws `FormatError` with the name when the file is damaged, or an event needs what the bank lacks.
    static SoundBank Read(ByteSpan file, std::string_view name);
    Bytes Write() const;
};

}  // namespace Platform
