/*
 * Plays out a catch the server reports, from the winner's total to the last coin. The message
 * raises the gold through the wired seats, then has the shoal end the fish and takes the kind and
 * place from the node it returns. From that point a label rises and pooled coins fly to the purse.
 */
#include "table/rewards.h"

#include "fishing/config/fishes.h"
#include "fishing/shell/asset.h"
#include "fishing/shell/constants.h"
#include "fishing/shell/game.h"
#include "fishing/shell/object_pool.h"
#include "fishing/table/actions/action_manager.h"
#include "fishing/table/actions/ease_manager.h"
#include "fishing/table/space/position.h"
#include "fishing/table/ui/popup/window_base.h"
#include "platform/ui/label.h"
#include "table/seats.h"
#include "table/shoal.h"

namespace HotGame {

using namespace Platform;

namespace {

constexpr int32_t kMostCoins = 24;
constexpr int32_t kLeastLargeScore = 25;
/// The angle between one coin and the next, which spreads any number of them evenly.
constexpr float kGoldenAngle = 2.39996f;

}  // namespace

void Rewards::OnStart() { OnMessage("catch_success", &Rewards::OnCatch); }

void Rewards::OnCatch(const CatchSuccess& news) {
    if (!Game::playing) return;
    const auto gold = std::ranges::find(news.items, ItemId::COIN, &WonItem::itemId);
    const int64_t amount = gold == news.items.end() ? 0 : gold->count;
    const Ref<Seats> seats = Wired<Seats>("seats");
    // Paid before the fish is looked up: if it has gone already, `Catch` gives nothing and the
    // return below skips the show, but the gold still counts.
    seats->SetGold(news.seatId, seats->GoldOf(news.seatId) + amount);

    const Ref<FishNode> fish = Wired<Shoal>("fishes")->Catch(news);
    if (!fish) return;
    const int32_t score = Config::GetFish(fish->fishResId)->score;
    const Vec2 point = Position::View2UI(Position::ConvertPtView(fish->GetAnchor()));
    // A score of 10 throws 10 coins, and one of 300 throws 24.
    ThrowCoins(point, std::min(score, kMostCoins), seats->PurseOf(news.seatId));
    ShowAmount(point, amount, score >= kLeastLargeScore);
    if (news.seatId == Game::seatId) RequestSound("coins");
}

void Rewards::ShowAmount(Vec2 point, int64_t amount, bool isLarge) {
    const Ref<SceneObject> prize = Asset::LoadTemplate(Node(), "effect", "prize");
    prize->GetComponent<Label>()->SetText(fmt::format("+{}", amount));
    prize->SetLocalPosition({point + Vec2(0, 40), 0});
    prize->SetLocalScale(Vec3(0));
    const float size = isLarge ? 1 : 0.55f;
    GActionManager::Run(prize, GAction::Sequence({GAction::ScaleTo(0.25f, size, size, 1)->Ease(EaseType::BackOut),
                                                  GAction::MoveBy(isLarge ? 1.6f : 0.7f, {0, 30}),
                                                  GAction::FadeTo(0.3f, 0), GAction::RemoveSelf()}));
}

void Rewards::ThrowCoins(Vec2 point, int32_t count, const Ref<SceneObject>& purse) {
    // The coins are children of this node and move in its local space, so the purse's position has
    // to be brought into it.
    const Vec3 home = Node()->ToLocal(purse->Position());
    for (int32_t index = 0; index < count; ++index) {
        const Ref<SceneObject> coin = ObjectPool::GetInstance().GetTemplate("coin", "effect", "coin", Node());
        coin->SetLocalPosition({point, 0});
        coin->SetAsFirstSibling();

        // Counted from 1, so that no coin stays at the centre. The square root keeps the spread
        // even: the first coin goes 27 units out, the fourth 54, the 24th about 132.
        const auto place = static_cast<float>(index + 1);
        const Vec2 scatter =
            27 * std::sqrt(place) * Vec2(std::cos(place * kGoldenAngle), std::sin(place * kGoldenAngle));
        const auto recycle = [coin] { ObjectPool::GetInstance().RecycleTemplate("coin", coin); };
        // The wait grows with the place, so the coins leave in a stream: the first after 0.68 s,
        // the tenth after 0.95 s.
        GActionManager::Run(coin, GAction::Sequence({GAction::MoveBy(0.35f, scatter)->Ease(EaseType::BackOut),
                                                     GAction::DelayTime(0.3f + 0.03f * place),
                                                     GAction::MoveTo(0.55f, home)->Ease(EaseType::BackIn),
                                                     GAction::CallFunc(recycle)}));
    }
}

}  // namespace HotGame
