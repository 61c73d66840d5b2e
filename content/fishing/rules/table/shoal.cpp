/*
 * Runs the life of the fish from the server's waves to their end. A wave is split into single fish
 * that wait until their time comes, then `OnUpdate` moves them from the waiting list to the map of
 * swimming ones. A catch, the end of a path and `Clear` all remove a fish through `Take`, so it
 * ends once. A freeze touches both lists: it stops the swimming fish, and its end puts off those
 * still waiting.
 */
#include "table/shoal.h"

#include "fishing/config/fishes.h"
#include "fishing/shell/asset.h"
#include "fishing/shell/game.h"
#include "fishing/shell/notices.h"
#include "fishing/shell/utils.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/actions/ease_manager.h"
#include "fishing/table/fish/die_reason.h"
#include "fishing/table/paths/path.h"
#include "fishing/table/paths/track.h"
#include "fishing/table/space/game_view.h"
#include "fishing/table/space/position.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/packages/services/spawner.h"
#include "presentation/sound/audio_sample.h"

namespace HotGame {

using namespace Platform;
using EventSound::AudioSample;

namespace {

/// Fish up to this score come in numbers, and so from a pool.
constexpr int32_t kDearestPooledScore = 10;

int32_t ScoreOf(const FishNode& fish) { return Config::GetFish(fish.fishResId)->score; }

/// Larger kinds swim deeper, and each fish at a depth of its own, so that no two bodies cut into each other.
float DepthOf(const FishWave& wave) { return static_cast<float>(wave.fishResId * 130 + wave.fishId % 64 * 2); }

/// Also undoes what the last death has left on a fish from the pool.
void Dress(FishNode& fish) {
    // `PlayDeath` runs its actions on this same view and leaves it at scale 0, so they are stopped
    // before the scale is set back.
    const Ref<SceneObject> view = fish.fishView->Node();
    GActionManager::StopAll(view);
    view->SetLocalScale(Vec3(1));
    // The start within the swim cycle depends on the id, so that neighbours do not move in step:
    // fish 10 starts at 3/7 of it.
    fish.fishView->animatorBone->Play("swim", Animator::kAnyLayer, static_cast<float>(fish.fishId % 7) / 7);
    fish.fishView->animatorBone->speed = fish.controller->isMoving ? 1 : 0;
    // Kinds lie 130 apart and the ids add at most 126, so two kinds never share a depth. Fish 65
    // of kind 2 gets 260 + 2 = 262.
    if (!fish.controller->isPerspective) fish.SetZ(DepthOf(*fish.wave) / fish.Node()->LocalScale().z);
}

void PlayDeath(const FishView& view) {
    // A fish caught during a freeze has its animator at speed 0, and would not play its death.
    view.animatorBone->speed = 1;
    view.animatorBone->Play("die");
    GActionManager::Run(view.Node(),
                        GAction::Sequence({GAction::ScaleTo(0.15f, 1.2f, 1.2f, 1.2f), GAction::DelayTime(0.8f),
                                           GAction::ScaleTo(0.3f, 0, 0, 0)->Ease(EaseType::BackIn)}));
}

}  // namespace

void Shoal::OnStart() {
    OnMessage("table_wave", &Shoal::OnWave);
    OnMessage("table_freeze", &Shoal::OnFreeze);
    OnMessage("table_unfreeze", &Shoal::OnUnfreeze);
    OnEvent(Events::INNER_FISH_EXIT_DIE, {this, &Shoal::OnPathEnd});
}

void Shoal::Begin(const TableMessage& table) {
    Clear();
    // Set before the next update, which judges by it whether the waves added below are due.
    SetFrozenTime(table.frozenTime);
    for (const WaveMessage& wave : table.waves) OnWave(wave);
}

void Shoal::Clear() {
    // Each call takes its fish out of the map, which is what ends the loop. The first entry is
    // looked up afresh each time, as no iterator to a removed one may be used.
    waiting.clear();
    while (!swimming.empty()) OnPathEnd({swimming.begin()->first});
}

void Shoal::OnWave(const WaveMessage& wave) {
    if (!Game::playing) return;
    int32_t nextId = wave.firstFishId;
    for (const Track::Wave& line : Require(Track::GetWaves(wave.trackName), wave.trackName)) {
        // Caught fish use up their ids too, or the later ones would no longer match the server's.
        // With a first id of 100 and 101 caught, a track of three gives 100 and 102.
        const int32_t fishId = nextId++;
        if (std::ranges::count(wave.caught, fishId) > 0) continue;
        waiting.push_back(std::make_shared<FishWave>(FishWave{.fishResId = line.fishResId,
                                                              .fishId = fishId,
                                                              .pathId = line.pathId,
                                                              .enterTime = wave.enterTime + line.enterTime,
                                                              .trackName = wave.trackName}));
    }
}

void Shoal::OnUpdate() {
    // The time is asked for with the fish's own frozen time, so one from a track that does not
    // freeze can come in during a freeze.
    const auto isDue = [this](const auto& wave) {
        return wave->enterTime <= Utils::GetServerTimeElapse(FrozenTimeOf(*wave));
    };
    for (auto due = std::ranges::find_if(waiting, isDue); due != waiting.end();) {
        // A copy of the pointer, since the erase below destroys the one in the list.
        const std::shared_ptr<FishWave> wave = *due;
        // Erasing invalidates `due`, so the search goes on from the iterator that `erase` returns.
        // The list is not sorted by time, hence a search to its end.
        due = std::find_if(waiting.erase(due), waiting.end(), isDue);
        wave->frozenTime = FrozenTimeOf(*wave);
        // A fish that fails the check is dropped for good, as it has left the waiting list
        // already.
        if (Fish::Path::CheckTime(wave->pathId, wave->enterTime, wave->frozenTime)) Spawn(wave);
    }
}

void Shoal::Spawn(const std::shared_ptr<FishWave>& wave) {
    const Config::Fish& kind = Require(Config::GetFish(wave->fishResId), "The kind of fish");
    const Ref<SceneObject>& root = GameView::inst->fishRoot;
    Ref<SpawnHandle> loan;
    if (kind.score <= kDearestPooledScore)
        loan = Spawners::Find(Game::FishPackageName)->Spawn(Asset::GetTemplatePath("fish", kind.fishName), root);

    // The loan is empty for scores above 10, and those fish are loaded one by one.
    const Ref<SceneObject> object = loan ? loan->Instance() : Asset::LoadTemplate(root, "fish", kind.fishName);
    const Ref<FishNode> fish = swimming[wave->fishId] = object->GetComponent<FishNode>();
    fish->Init(wave, wave->fishResId, wave->fishId, wave->pathId, wave->enterTime, wave->frozenTime, false, loan);
    Dress(*fish);
    if (fish->controller->isPerspective) {
        ShowToast("string_boss_coming");
        AudioSample::PlayMusic("boss_comes");
    }
}

Ref<FishNode> Shoal::Take(int32_t fishId) {
    // Finds and removes in one step. When a catch and the end of the path both name a fish, the
    // second gets an empty node handle and does nothing.
    const auto entry = swimming.extract(fishId);
    if (!entry) return {};
    if (entry.mapped()->controller->isPerspective) AudioSample::PlayMusic("boss_goes");
    return entry.mapped();
}

void Shoal::OnPathEnd(Args args) {
    if (const Ref<FishNode> fish = Take(args[0].As<int32_t>())) fish->Die(DieReason::EXIT, 0, {}, 0, 0);
}

Ref<FishNode> Shoal::Catch(const CatchSuccess& news) {
    const Ref<FishNode> fish = Take(news.fishId);
    if (!fish) return fish;
    fish->Die(DieReason::CATCH, news.seatId, ToJson(news.items), news.dirx, news.diry);
    PlayDeath(*fish->fishView);
    AudioSample::PlayEffect(fish->controller->isPerspective ? "boss_caught" : "fish_caught", true, fish->Node());
    return fish;
}

FishTargets& Shoal::Targets() {
    // The result is a member that the next call fills again, so it should not be held across
    // frames.
    listed.clear();
    for (const auto& [_, fish] : swimming) listed.push_back(fish);
    targets.Gather(listed);
    return targets;
}

Ref<FishNode> Shoal::Best() const {
    Ref<FishNode> best;
    for (const auto& [_, fish] : swimming) {
        // Only a higher score replaces the best so far, so among equals the lowest id wins, the
        // map being in order of id.
        if (Position::CheckInScreenView(fish->GetAnchor()) && (!best || ScoreOf(*fish) > ScoreOf(*best))) best = fish;
    }
    return best;
}

void Shoal::OnFreeze(const FreezeMessage& freeze) {
    SetFrozenTime(freeze.frozenTime);
    AudioSample::PlayEffect("freeze");
    for (const auto& [_, fish] : swimming) {
        fish->Freeze();
        // A fish whose controller still moves after `Freeze` keeps its animation running.
        if (!fish->controller->isMoving) fish->fishView->animatorBone->speed = 0;
    }
}

void Shoal::OnUnfreeze(const FreezeMessage& freeze) {
    for (const auto& wave : waiting) {
        // A fish due at 50 in a freeze from 40 to 46 now comes at 56. `FrozenTimeOf` reads the
        // table's frozen time, so that may be reset only after this loop.
        if (FrozenTimeOf(*wave) != 0) wave->enterTime += freeze.unfrozenTime - freeze.frozenTime;
    }
    for (const auto& [_, fish] : swimming) {
        fish->Unfreeze(freeze.frozenTime, freeze.unfrozenTime);
        fish->fishView->animatorBone->speed = 1;
    }
    SetFrozenTime(0);
}

void Shoal::SetFrozenTime(double time) {
    frozenTime = time;
    // 0 stands for a table that is not frozen, here and in the table's message.
    host->GetCacheObject("frost")->SetActive(time != 0);
    EventCenter::Trigger(time != 0 ? Events::EVT_FREEZE : Events::EVT_UNFREEZE);
}

double Shoal::FrozenTimeOf(const FishWave& wave) const { return Contains(wave.trackName, "unfreeze") ? 0 : frozenTime; }

}  // namespace HotGame
