#pragma once

#include "mahjong/features/course/baodian_config_manager.h"
#include "mahjong/features/course/course_names.h"
#include "support/hall_package.h"

namespace Testing {

/// A small course in the hall's package. Chapter 1 has the levels 1 to 8 and then 20, and chapter 2 the level 9.
/// Demonstration 1 has two segments, and the first of them waits three seconds before it moves the scene on.
class CourseTest : public HallPackageTest {
protected:
    CourseTest() {
        std::string levels;
        for (int id = 1; id <= 9; ++id) levels += fmt::format(R"({{"Level": {}, "Chapter": {}}},)", id, id < 9 ? 1 : 2);
        WriteConfig("Levels", "[" + levels + R"({"Level": 20, "Chapter": 1}])");
        WriteConfig("Sections", R"([{"Id": 1, "LevelCount": 99}, {"Id": 2}])");
        WriteConfig("Answers", "[]");
        WriteConfig("Dramas", R"([{"Level": 6, "Sn": 1}, {"Level": 6, "Sn": 2, "Tiles": "1"}])");
        WriteConfig("SpecialLevels", R"([[{"Level": 1, "Id": 1, "Desc": "one"}, {"Level": 1, "Id": 2, "Desc": "two"}],
                                         [{"Level": 2, "Id": 1, "Desc": "other"}]])");
        WriteConfig("SpecialActions", R"([{"Id": 2, "Level": 1, "DramaId": 1, "ActionType": 0},
                                          {"Id": 1, "Level": 1, "DramaId": 1, "ActionType": 1, "Par": "3"}])");
    }

    void LoadCourse() {
        OpenPackage();
        Halmora::BaodianConfigManager::Init();
        ASSERT_TRUE(RunUntil(&Halmora::BaodianConfigManager::IsLoaded));
    }

private:
    void WriteConfig(std::string_view name, std::string_view text) {
        content.Write(fmt::format("{}Config/{}.json", Halmora::kCourseFolder, name), text);
    }
};

}  // namespace Testing
