#pragma once

#include <string>
#include <vector>

#include "platform/json/record.h"

namespace Halmora {

/// A chapter.
struct SectionModel {
    int32_t Id = 0;       ///< From 1.
    int32_t BtnType = 0;  ///< The style of its button and of its levels' buttons.
    std::string Name;
    int32_t LevelCount = 0;  ///< Counted after loading, whatever the file says.
};
BOOST_DESCRIBE_STRUCT(SectionModel, (), (Id, BtnType, Name, LevelCount))

struct LevelModel {
    int32_t Level = 0;  ///< Its id in the whole course, not its position in the chapter.
    std::string Title;
    int32_t Chapter = 0;
    std::string Desc;        ///< The question.
    std::string Dao1, Dao2;  ///< Two rows of tile ids, separated by commas.
    std::string Aw;          ///< The tag of the correct answer.
};
BOOST_DESCRIBE_STRUCT(LevelModel, (), (Level, Title, Chapter, Desc, Dao1, Dao2, Aw))

/// One choice of a quiz.
struct AnswerModel {
    int32_t Level = 0;
    int32_t TileId = 0;
    std::string An;  ///< Its tag.
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(AnswerModel, (), (Level, TileId, An, Desc))

/// One step of the narration that explains a quiz.
struct DramaModel {
    int32_t Level = 0;
    int32_t Sn = 0;  ///< Steps play in the order of the file, not by this.
    std::string Desc;
    std::string Tiles;
};
BOOST_DESCRIBE_STRUCT(DramaModel, (), (Level, Sn, Desc, Tiles))

/// One segment of a demonstration. Its `Level` is the demonstration's number, from 1.
struct SpecialDramaModel {
    int32_t Level = 0;
    int32_t Id = 0;  ///< Names its clip.
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(SpecialDramaModel, (), (Level, Id, Desc))

using SpecialLevelModel = std::vector<SpecialDramaModel>;

/// One action of a segment.
struct SpecialActionModel {
    int32_t Id = 0;  ///< Its place among the segment's actions.
    int32_t Level = 0;
    int32_t ActionType = 0;  ///< A `DramaActionType`.
    int32_t DramaId = 0;
    std::string Par;  ///< The seconds of a delay.
};
BOOST_DESCRIBE_STRUCT(SpecialActionModel, (), (Id, Level, ActionType, DramaId, Par))

}  // namespace Halmora
