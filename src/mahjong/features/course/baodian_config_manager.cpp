/*
 * Loads the course's design data from six JSON files and answers lookups from the rows held in
 * memory. `Init` starts the loads, and each callback stores its rows and lowers a shared count,
 * which `IsLoaded` reads. Lookups scan the rows in file order, and most return copies, so callers
 * can keep the results.
 */
#include "mahjong/features/course/baodian_config_manager.h"

#include "framework/core/util.h"
#include "mahjong/features/course/course_names.h"
#include "platform/core/lasting.h"

namespace Halmora {

using namespace Platform;

namespace {

// One file and its rows. No rows means that it has not loaded, which differs from a loaded file
// with an empty list.
template <class Row>
struct ConfigFile {
    const std::vector<Row>& All() const {
        if (!rows) throw NullError("The course's file \"{}\" has not loaded", name);
        return *rows;
    }

    std::vector<Row> Where(auto matches) const {
        std::vector<Row> found;
        std::ranges::copy_if(All(), std::back_inserter(found), matches);
        return found;
    }

    // Compares the given member of each row, and returns a copy of the first match or nothing.
    std::optional<Row> First(int32_t Row::*member, int32_t value) const {
        const auto found = std::ranges::find(All(), value, member);
        return found == All().end() ? std::nullopt : std::optional(*found);
    }

    const char* name;
    std::optional<std::vector<Row>> rows = {};
};

struct ConfigSet {
    ConfigFile<SectionModel> _sections{"Sections"};
    ConfigFile<LevelModel> _levels{"Levels"};
    ConfigFile<AnswerModel> _answers{"Answers"};
    ConfigFile<DramaModel> _dramas{"Dramas"};
    ConfigFile<SpecialActionModel> _spActions{"SpecialActions"};
    ConfigFile<SpecialLevelModel> _spModels{"SpecialLevels"};
    // Raised as each load is requested and lowered once its rows are stored.
    int filesToCome = 0;
    bool _inited = false;
};

ConfigSet& Set() {
    static Lasting<ConfigSet> set;
    return *set;
}

void CountLevels() {
    // The two files may arrive in either order, so this runs after every load and does nothing
    // until both are there. It assigns the counts instead of adding to them, so running again
    // gives the same result.
    if (!Set()._sections.rows || !Set()._levels.rows) return;
    for (SectionModel& section : *Set()._sections.rows) {
        section.LevelCount = int32_t(std::ranges::count(Set()._levels.All(), section.Id, &LevelModel::Chapter));
    }
}

template <class Row>
void Load(ConfigFile<Row>& file) {
    ++Set().filesToCome;
    const std::string path = fmt::format("{}Config/{}.json", kCourseFolder, file.name);
    // Capturing `file` by reference works because it is a member of the static set, which outlives
    // the load.
    VelKit::Util::LoadJsonAssetBundle(path, [&file, path](const std::string& text) {
        // The rows and the level counts are in place before the count of pending files drops. If
        // parsing throws, the count stays up and `IsLoaded` stays false.
        file.rows = ParseRecord<std::vector<Row>>(text, path);
        CountLevels();
        --Set().filesToCome;
    });
}

}  // namespace

void BaodianConfigManager::Init() {
    ConfigSet& set = Set();
    // The flag is set before any load begins, so a second call returns even while files are still
    // on their way.
    if (std::exchange(set._inited, true)) return;
    Load(set._sections);
    Load(set._levels);
    Load(set._answers);
    Load(set._dramas);
    Load(set._spActions);
    Load(set._spModels);
}

// The count is also 0 before `Init`, so the flag is needed to tell "not begun" from "finished".
bool BaodianConfigManager::IsLoaded() { return Set()._inited && Set().filesToCome == 0; }

const std::vector<SectionModel>& BaodianConfigManager::GetAllSection() { return Set()._sections.All(); }

std::optional<SectionModel> BaodianConfigManager::GetSectionModel(int32_t sectionId) {
    return Set()._sections.First(&SectionModel::Id, sectionId);
}

std::optional<LevelModel> BaodianConfigManager::GetLevelModel(int32_t levelId) {
    return Set()._levels.First(&LevelModel::Level, levelId);
}

std::vector<LevelModel> BaodianConfigManager::GetLevelsBySectionId(int32_t sectionId) {
    return Set()._levels.Where([=](const LevelModel& level) { return level.Chapter == sectionId; });
}

std::optional<LevelModel> BaodianConfigManager::GetNextLevel(const LevelModel& levelModel) {
    const auto levels = GetLevelsBySectionId(levelModel.Chapter);
    const auto found = std::ranges::find(levels, levelModel.Level, &LevelModel::Level);
    // The distance to the end is 0 for a level not found and 1 for the last one. The third of five
    // levels gives 3, and `found[1]` is the fourth.
    return levels.end() - found < 2 ? std::nullopt : std::optional(found[1]);
}

std::vector<AnswerModel> BaodianConfigManager::GetAnswersByLevel(int32_t level) {
    return Set()._answers.Where([=](const AnswerModel& answer) { return answer.Level == level; });
}

std::vector<DramaModel> BaodianConfigManager::GetDramasByLevel(int32_t level) {
    return Set()._dramas.Where([=](const DramaModel& step) { return step.Level == level && !step.Tiles.empty(); });
}

const SpecialLevelModel& BaodianConfigManager::GetSpecialLevel(int32_t levelId) {
    // Demonstrations are numbered from 1 in file order, so number 1 is row 0. The reference points
    // into the stored rows.
    return At(Set()._spModels.All(), levelId - 1);
}

std::vector<SpecialActionModel> BaodianConfigManager::GetDramaAction(int32_t levelId, int32_t dramaId) {
    auto actions = Set()._spActions.Where(
        [=](const SpecialActionModel& action) { return action.Level == levelId && action.DramaId == dramaId; });
    // Actions with equal ids keep their file order.
    std::ranges::stable_sort(actions, {}, &SpecialActionModel::Id);
    return actions;
}

}  // namespace Halmora
