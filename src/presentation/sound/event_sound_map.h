#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "platform/core/object.h"

/// The fishing game's music and effects, over the platform's sound events. Main thread only.
namespace EventSound {

using Platform::Ref;

/// What a sound's name stands for.
struct EventParam {
    bool isTransition = false;  ///< Only sets the parameter of what is playing, and starts nothing.
    std::string eventName;      ///< With or without "event:/".
    std::string paramName;      ///< Empty for none.
    float paramValue = 0;
};
BOOST_DESCRIBE_STRUCT(EventParam, (), (isTransition, eventName, paramName, paramValue))

struct SoundEventItem {
    std::string soundName;
    std::shared_ptr<EventParam> _event;
};
BOOST_DESCRIBE_STRUCT(SoundEventItem, (), (soundName, _event))

/// The game's short names of its sounds: a ".soundmap" file, which is JSON with the two lists.
class EventSoundMap : public Platform::Object {
public:
    /// That of the first item of the name; null when there is none.
    std::shared_ptr<EventParam> GetSoundEventParam(std::string_view voiceName) const;

    std::string name;  ///< The file's, without folder and extension.
    std::vector<std::string> bankNames;
    std::vector<SoundEventItem> soundEventMap;
};

}  // namespace EventSound
