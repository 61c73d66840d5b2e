/*
 * Samples a falling ball's position and counts its peg hits until a trigger, a wall or the time
 * limit destroys it. Contacts and triggers decide whether the ball is still of use. Only a ball
 * that reaches a card slot allowed for its start, after a good enough fall, has its path handed
 * on.
 */
#include "mahjong/features/ball_paths/danzhu_mj_ball.h"

#include "framework/core/logging.h"
#include "mahjong/features/ball_paths/ball_path_manager.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;

namespace {

// Both ends are included.
struct Slots {
    int first, last;
};

/// Where a ball from each start may land.
constexpr Slots kEndList[] = {{1, 9}, {1, 12}, {6, 15}, {9, 20}, {14, 24}, {18, 24}, {25, 25}};

// "card12" after "card" gives 12. Without a number it gives 0, which lies in no start's slots. The
// name must begin with the word.
int NumberAfter(std::string_view name, std::string_view word) {
    return TryParse<int>(name.substr(word.size())).value_or(0);
}

}  // namespace

void DanzhuMjBall::OnStart() {
    frame = 0;
    from = StartInfo.from;
    m_BallPath = {.forceDegrees = StartInfo.forceDegrees, .Angle = StartInfo.Angle, .accurateFrom = StartInfo.startPos};
}

void DanzhuMjBall::OnUpdate() {
    m_Elapsed += Clock::DeltaTime();
    if (m_Elapsed > TimeOut) return Destroy(Node());
    // The flag flips on each update, so the first, third, fifth and so on are sampled.
    if (!std::exchange(isOk, !isOk)) return;

    const Vec3 position = Node()->LocalPosition();
    // Each sample adds two numbers, so sample n, counted from 0, is at 2n and 2n + 1.
    m_BallPath.pos.insert(m_BallPath.pos.end(), {FloorToInt(position.x), FloorToInt(position.y)});
    ++frame;
}

void DanzhuMjBall::OnDestroy() { BallPathManager::Instance()->RemoveObj(Node()); }

void DanzhuMjBall::OnContactBegin2D(const Collision2D& collision) {
    const std::string& name = collision.node->Name();
    if (name.starts_with("wall")) {
        if (from < 5) Destroy(Node());
    } else if (name.starts_with("snags") || name.starts_with("bottomsnags")) {
        // The event is the index of the next sample: a hit after three samples stores 3.
        m_BallPath.events.push_back(frame);
        ++(name.starts_with("snags") ? pegHits : bottomPegHits);
    }
}

void DanzhuMjBall::OnTriggerBegin2D(const Ref<Collider2D>& other) {
    const std::string& name = other->Name();
    if (name.starts_with("start")) {
        start = NumberAfter(name, "start");
        // A ball that strays into another start's trigger would be recorded under the wrong start.
        if (from >= 1 && start != from) Destroy(Node());
    } else if (name.starts_with("bottom") || name.starts_with("long")) {
        Destroy(Node());
    } else if (name.starts_with("card")) {
        if (const int slot = NumberAfter(name, "card"); MayLandIn(slot)) KeepPath(slot);
        Destroy(Node());
    }
}

bool DanzhuMjBall::MayLandIn(int slot) const {
    // This asks for at least six peg hits and at most four bottom ones; start 7 is exempt. From
    // start 2, slot 12 then passes and slot 13 does not.
    const bool fellWell = (pegHits > 5 && bottomPegHits < 5) || start == 7;
    if (!fellWell || from < 1 || from > std::ssize(kEndList)) return false;
    return slot >= kEndList[from - 1].first && slot <= kEndList[from - 1].last;
}

void DanzhuMjBall::KeepPath(int slot) {
    m_BallPath.to = slot;
    // The slot is set before hashing, and the simple path below carries the same hash as the full
    // one.
    m_BallPath.hashCode = BallPathEqualityComparer::Hash(m_BallPath);
    VelKit::VAZizev::Log("The ball landed in slot {0}", slot);
    BallPathManager::Instance()->AddPath(m_BallPath);
    BallPathManager::Instance()->AddPath(SimpleBallPath{m_BallPath.accurateFrom, slot, m_BallPath.hashCode});
}

}  // namespace Halmora
