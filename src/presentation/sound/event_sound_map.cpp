/*
 * Imports ".soundmap" files as EventSoundMap objects and looks sounds up in them by name.
 * ImportMap parses the JSON into a MapFile and moves its two lists into the new map.
 */
#include "presentation/sound/event_sound_map.h"

#include <filesystem>

#include "platform/core/text.h"
#include "platform/json/record.h"
#include "platform/scene/asset.h"

namespace EventSound {

using namespace Platform;

namespace {

struct MapFile {
    std::vector<std::string> bankNames;
    std::vector<SoundEventItem> soundEventMap;
};
BOOST_DESCRIBE_STRUCT(MapFile, (), (bankNames, soundEventMap))

Ref<Object> ImportMap(const AssetFile& file) {
    auto lists = ParseRecord<MapFile>(LoadText(file.bytes));
    const auto map = Make<EventSoundMap>();
    map->name = std::filesystem::path(file.path).stem();
    map->bankNames = std::move(lists.bankNames);
    map->soundEventMap = std::move(lists.soundEventMap);
    return map;
}

const AssetImporter kImporter(typeid(EventSoundMap), {".soundmap"}, &ImportMap);

}  // namespace

// A linear search for the exact name. The result shares ownership with the map's item, and is also
// null when the item was found but has no _event.
std::shared_ptr<EventParam> EventSoundMap::GetSoundEventParam(std::string_view voiceName) const {
    const auto item = std::ranges::find(soundEventMap, voiceName, &SoundEventItem::soundName);
    return item == soundEventMap.end() ? nullptr : item->_event;
}

}  // namespace EventSound
