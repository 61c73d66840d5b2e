#pragma once

#include <optional>

#include "mahjong/features/course/course_records.h"

namespace Halmora {

/// The course's six files of design data, loaded once in a run. A lookup throws while its file has not loaded. Lists
/// come in the order of their files.
class BaodianConfigManager {
public:
    /// Only the first call loads.
    static void Init();
    static bool IsLoaded();

    static const std::vector<SectionModel>& GetAllSection();
    static std::optional<SectionModel> GetSectionModel(int32_t sectionId);

    static std::optional<LevelModel> GetLevelModel(int32_t levelId);
    /// A level's position is its place in this list, counted from 1.
    static std::vector<LevelModel> GetLevelsBySectionId(int32_t sectionId);
    /// None after the last level of a chapter.
    static std::optional<LevelModel> GetNextLevel(const LevelModel& levelModel);

    static std::vector<AnswerModel> GetAnswersByLevel(int32_t level);
    /// Without the steps that show no tiles.
    static std::vector<DramaModel> GetDramasByLevel(int32_t level);

    /// The segments of a demonstration, by its number.
    static const SpecialLevelModel& GetSpecialLevel(int32_t levelId);
    /// Sorted by `Id`.
    static std::vector<SpecialActionModel> GetDramaAction(int32_t levelId, int32_t dramaId);
};

}  // namespace Halmora
