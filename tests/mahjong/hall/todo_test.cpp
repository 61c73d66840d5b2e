#include "framework/core/serialize_data.h"
#include "mahjong/hall/sample_hall.h"
#include "mahjong/hall/todo/task_actions.h"
#include "mahjong/hall/todo/todo_task_wrapper.h"

namespace Halmora {
namespace {

using namespace Platform;
using namespace Testing;
using VelKit::UIManager;

/// Notes its parameter, and fails for "!".
struct Note : TaskBaseAction {
    // "note" is the name that tasks refer to, and "Diary" is the view whose closing lets a
    // blocking batch go on.
    Note() : TaskBaseAction("note", "Diary") {}
    void DoAction(const Json& params) override {
        // Noted before the throw, so a failing task still leaves its mark.
        notes += TextForm(params);
        if (params == "!") throw Error("failed");
    }

    std::string notes;
};

class Tasks : public SampleHall {
protected:
    Tasks() { TodoTaskManager::RegisterAction(action); }

    static void Push(std::string_view notes, bool blocking) {
        JsonArray tasks;
        // No action is registered under this name, so every batch also checks that such a task is
        // skipped without stalling the rest.
        tasks.push_back(JsonObject{{"action", "unknown"}});
        for (const char note : notes) tasks.push_back(JsonObject{{"action", "note"}, {"params", std::string(1, note)}});
        TodoTaskManager::PushTasks(JsonObject{{"tasks", tasks}, {"blocking", blocking}});
    }

    static void Hide(const char* name) {
        const auto window = SceneObject::Create(name)->AddComponent<VelKit::UIBase>();
        TodoTaskWrapper::OnWindowStateChange({false, window});
    }

    Ref<Note> action = Make<Note>();
};

TEST_F(Tasks, RunInOrderAndBlockUntilTheirViewCloses) {
    // A second action under a taken name must not displace the first, whose notes are the ones
    // read below.
    TodoTaskManager::RegisterAction(Make<Note>());
    Push("abc", false);
    // "d" runs and blocks. Closing another view changes nothing, closing Diary lets "e" run, and
    // ClearTasks drops "f" together with the block.
    Push("def", true);
    Hide("Other");
    EXPECT_EQ(action->notes, "abcd");
    Hide("Diary");
    EXPECT_EQ(action->notes, "abcde");
    TodoTaskManager::ClearTasks();
    Push("g", false);
    EXPECT_EQ(action->notes, "abcdeg");
}

TEST_F(Tasks, AFailingActionFreesTheQueue) {
    EXPECT_THROW(Push("!a", true), Error);
    // "a" is still queued after the exception and runs without any view closing, so the failed
    // task left no block behind.
    TodoTaskManager::RunTasks();
    EXPECT_EQ(action->notes, "!a");
}

TEST_F(Tasks, ThePlayModeEntryOpensOnTheModePlayedLast) {
    struct Entry : VelKit::UIBase {
        void SetParam(const Value& mode) override { modes.push_back(mode.ToString()); }
        Texts modes;
    };
    const auto entry = SceneObject::Create("TwoLevelEntryView")->AddComponent<Entry>();
    const auto enter = [&](const char* mode) {
        UIManager::CloseUI(entry);
        Make<SubSysAction>("enter")->DoAction(JsonObject{{"playMode", mode}});
    };
    enter("last_play");
    VelKit::SerializeData::SaveString("RecentPlayMode", R"({"xueliu": "xueliu_jd"})");
    enter("last_play");
    enter("xueliu_2v2");
    enter("xuezhan");
    Make<SubSysAction>("enter")->DoAction(nullptr);
    // With nothing saved, "last_play" falls back to xueliu_hz; afterwards it takes the saved
    // xueliu_jd. Neither xueliu_2v2 nor the null parameter reaches this view.
    EXPECT_EQ(entry->modes, (Texts{"xueliu_hz", "xueliu_jd", "xuezhan"}));
}

}  // namespace
}  // namespace Halmora
