/*
 * Drives the course's windows by clicks and server replies, and checks locks, purchases,
 * scrolling, the quiz and the tile row. SetUp opens the course window over the hall's base
 * interface, and Standing then plays the server's answer about purchase and progress. OpenChapter
 * and OpenLevel click the shown buttons by their zero-based place and let the windows settle.
 * Results are read from the active nodes, from the fields of BaodianModule and from the commands
 * sent to the host.
 */
#include <numeric>

#include "framework/audio/audio_source_manager.h"
#include "framework/core/timer.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/features/competitions/competition_test.h"
#include "mahjong/features/course/baodian_interface.h"
#include "mahjong/features/course/baodian_module.h"
#include "mahjong/features/course/play/baodian_answer_item.h"
#include "mahjong/features/course/play/tiles.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"

namespace Halmora {
namespace {

using namespace Platform;
using Testing::RunSeconds;
using VelKit::UIManager;

/// The sample course in its window, for a player who has not bought it. No pack is fetched, for want of room.
class CourseViews : public Testing::CompetitionTest {
protected:
    // The free space is set to 0 before the window opens, so that opening it cannot start a
    // download. Tests that want packs raise it themselves.
    void SetUp() override {
        CompetitionTest::SetUp();
        Host::Set("freeSpace", "0");
        FrameLoop::On(FramePhase::Input) += &VelKit::Timer::Update;
        UIManager::CreateDontDestroyUI("HallPreLoad");
        BaodianInterface::OpenBaodianWin();
        Settle();
    }

    // The server's chapter ends up in CurSection and its section in CurLevel, so the names shift
    // by one step on the way. A chapter of 2 and a section of 7 give the pair (2, 7).
    static void Standing(bool isPaid, int chapter = 0, int section = 0) {
        Reply("mj_teaching_info",
              fmt::format(R"("state": {}, "chapter": {}, "section": {}, "product": {{"id": "teaching_course",
                             "name": "麻将宝典", "price": "298", "buy_type": "charge"}})",
                          isPaid ? 1 : 0, chapter, section));
    }

    void OpenChapter(int index) {
        Click(Shown("BaodianView", "BaodianSectionBtn").at(index));
        Settle();
    }

    void OpenLevel(int index) {
        Click(Shown("BaodianView", "BaodianLevelBtn").at(index));
        Settle();
    }

    static size_t Locks() { return Shown("BaodianView", "ui_lock").size(); }
    static bool IsBuyButtonShown() { return !Shown("BaodianView", "ui_btn_unlock").empty(); }

    // The content moves left as the list scrolls on, so 0 is the start and positions further along
    // are negative.
    static float ContentX() {
        return UIManager::GetOpenUI("BaodianLevels")
            .As<VelKit::HostUIBase>()
            ->GetUIComponent<RectTransform>("ui_LevelContent")
            ->AnchoredPosition()
            .x;
    }

    /// The purchases that were started, by who asked for them.
    std::vector<std::string> Purchases() const {
        // The eventInfo of a command is JSON held in a string, so it is parsed a second time.
        // Commands for other buttons are skipped.
        std::vector<std::string> stats;
        for (const Json& command : Commands("GaSdkTrak")) {
            const Json info = ParseJson(AsString(Member(command, "eventInfo")));
            if (Member(info, "button") == "buyBaoDian") stats.push_back(TextForm(Member(info, "stats")));
        }
        return stats;
    }
};

TEST_F(CourseViews, ChapterOneAndItsFirstFiveLevelsAreFreeUntilTheCourseIsBought) {
    EXPECT_EQ(Locks(), 2u);
    EXPECT_TRUE(IsBuyButtonShown());
    OpenChapter(0);
    EXPECT_EQ(Locks(), 4u);
    EXPECT_TRUE(Shown("BaodianView", "ui_btn_moveRight").empty());

    // The reply alone has to remove the locks from the open window, since nothing is clicked or
    // opened again.
    Standing(true);
    Settle();
    EXPECT_EQ(Locks(), 0u);
    EXPECT_FALSE(IsBuyButtonShown());
}

TEST_F(CourseViews, TheStandingIsReadAsTheServerNamesItAndOnlyAPurchaseFromTheCourseFetchesPacks) {
    // With enough room, the missing download below can no longer be put down to a lack of space.
    Host::Set("freeSpace", "400");
    Standing(true, 2, 7);
    EXPECT_TRUE(BaodianModule::IsPayed);
    EXPECT_EQ(std::pair(BaodianModule::CurSection, BaodianModule::CurLevel), std::pair(2, 7));
    EXPECT_EQ(BaodianModule::ProPrice, "298");
    EXPECT_FALSE(BaodianModule::Downloading());

    Reply("mj_teaching_update", R"("chapter": 1, "section": 3)");
    EXPECT_EQ(std::pair(BaodianModule::CurSection, BaodianModule::CurLevel), std::pair(1, 3));

    // The flag marks a purchase begun in the course. The next paid reply clears it and starts the
    // packs, while the first paid reply above, without the flag, started none.
    BaodianModule::ClickBuy = true;
    Standing(true);
    EXPECT_FALSE(BaodianModule::ClickBuy);
    EXPECT_TRUE(BaodianModule::Downloading());
}

TEST_F(CourseViews, ALockedLevelOffersThePurchaseASecondAfterItsFirstClick) {
    OpenChapter(0);
    RunSeconds(1);  // The window refuses purchases in its first second.
    // Indexes 5 and 7 are the sixth and eighth levels, past the five free ones. The second click
    // falls within the second that the first one began, so the two lead to one purchase.
    OpenLevel(5);
    OpenLevel(7);
    EXPECT_EQ(Purchases(), std::vector<std::string>{});
    RunSeconds(1.1);
    EXPECT_EQ(Purchases(), std::vector<std::string>{"passive"});
    EXPECT_TRUE(BaodianModule::ClickBuy);
}

TEST_F(CourseViews, AChapterOfTwelveLevelsScrollsAndOpensAtItsEndWhenItsEleventhIsCurrent) {
    // The place is set before the chapter opens, because opening it picks the position to scroll
    // to.
    Standing(true, 2, 11);
    OpenChapter(1);
    EXPECT_EQ(Shown("BaodianView", "ui_btn_move").size(), 2u);
    // The list slides rather than jumps, and 0.3 seconds are enough for it to arrive.
    RunSeconds(0.3);
    EXPECT_EQ(ContentX(), -416);

    Click(Shown("BaodianView", "ui_btn_moveLeft").at(0));
    RunSeconds(0.3);
    EXPECT_EQ(ContentX(), 0);
    Click(Shown("BaodianView", "ui_btn_moveRight").at(0));
    RunSeconds(0.3);
    EXPECT_EQ(ContentX(), -416);

    // The same chapter again is not built anew, so it slides back from where it was.
    Standing(true);
    Click(UIManager::GetOpenUI("BaodianView").As<VelKit::HostUIBase>()->Item("ui_btnClose"));
    Click(Shown("BaodianView", "BaodianSectionBtn").at(1));
    EXPECT_EQ(ContentX(), -416);
    RunSeconds(0.3);
    EXPECT_EQ(ContentX(), 0);
}

TEST_F(CourseViews, OnlyTheFirstChoiceOfAQuizCountsAndAWrongOneShowsTheRightOne) {
    Standing(true);
    OpenChapter(0);
    OpenLevel(7);
    std::vector<Node> choices;
    // The name search may also find nodes that are not choices, so the component decides.
    for (const Node& choice : Shown("BaodianView", "ui_answer_")) {
        if (choice->GetComponent<BaodianAnswerItem>()) choices.push_back(choice);
    }
    ASSERT_EQ(choices.size(), 3u);

    // The second choice is wrong and the first is right. The click on the right one comes too late
    // to count, so its border shows the solution and not a success.
    Click(choices[1]);
    Click(choices[0]);
    Settle();
    EXPECT_EQ(Shown("BaodianView", "ui_borderNo").size(), 1u);
    EXPECT_EQ(Shown("BaodianView", "ui_borderYes").size(), 1u);
    EXPECT_TRUE(choices[1]->Get("ui_borderNo")->IsActiveInHierarchy());
    EXPECT_TRUE(choices[0]->Get("ui_borderYes")->IsActiveInHierarchy());
    // Index 7 is level 8, and a wrong answer still moves the player's place on to it.
    EXPECT_EQ(std::pair(BaodianModule::CurSection, BaodianModule::CurLevel), std::pair(1, 8));
    // One update for two clicks shows that the late choice did not reach the server either.
    EXPECT_EQ(server.Control("count game_mj_teaching_update"), "1");
    const auto narration = VelKit::AudioSourceManager::Instance()->GetAudioSourceByName("dramaAudio");
    EXPECT_EQ(narration->Clip()->Name(), "wrongA");
}

TEST_F(CourseViews, ATileRowFillsOnlyTheSlotsOfIdsAboveZero) {
    Standing(true);
    OpenChapter(0);
    OpenLevel(7);
    const auto quiz = UIManager::GetOpenUI("BaodianTiles").As<VelKit::HostUIBase>();
    const auto row = quiz->GetUIComponent<BaodianTileTrunk>("ui_TileTrunk0");
    // The ids go to the slots by position, so 12 lands in the second slot and the zeros leave the
    // first and third empty.
    row->Init("0,12,0");
    Settle();
    std::vector<int> filled;
    for (const Ref<SceneObject>& slot : row->Node()->Children()) filled.push_back(slot->ChildCount());
    EXPECT_EQ(std::vector(filled.begin(), filled.begin() + 4), std::vector({0, 1, 0, 0}));
    // The sum over the whole row covers the slots beyond the four compared above.
    EXPECT_EQ(std::accumulate(filled.begin(), filled.end(), 0), 1);
    const auto tile = row->Node()->Child(1)->Child(0)->GetComponent<MjModelUI>();
    EXPECT_EQ(tile->CardObject->GetComponent<MeshHolder>()->sharedMesh, MjMeshManager::GetMjMesh(12));
    // Without this check the comparison above would also hold if both meshes were null.
    EXPECT_TRUE(MjMeshManager::GetMjMesh(12));
}

}  // namespace
}  // namespace Halmora
