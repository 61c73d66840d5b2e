/*
 * Records how balls fall from five columns into nine slots. A chain of timers drops the balls,
 * while the fixed steps sample each live one and remove those that are stuck, too old or landed.
 * Only landed paths go into `pathList`, up to a quota for each pair of column and slot. Once every
 * pair is full the chain ends, and the paths are saved, read back and written again as compact
 * text.
 */
#include "mahjong/features/ball_paths/balinko_scene_test.h"

#include "framework/core/logging.h"
#include "framework/core/util.h"
#include "mahjong/features/ball_paths/launching.h"
#include "platform/core/random.h"
#include "platform/json/record.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Halmora {

using namespace Platform;
using VelKit::VAZizev;

BOOST_DESCRIBE_STRUCT(BalinkoSceneTest::Sample, (), (x, y, z, w))

namespace {

constexpr int kColumns = 5;
constexpr int kSlots = 9;
constexpr size_t kMostBalls = 15;
constexpr size_t kMostSamples = 330;
constexpr float kBallRadius = 12.5f;

std::string KeyOf(int column, int slot) { return fmt::format("{}_{}", column, slot); }

std::vector<std::string> AllKeys() {
    // Forty-five keys, from "0_1" to "4_9": columns count from 0, but slots from 1, like the names
    // of their images.
    std::vector<std::string> keys;
    for (int column = 0; column < kColumns; ++column) {
        for (int slot = 1; slot <= kSlots; ++slot) keys.push_back(KeyOf(column, slot));
    }
    return keys;
}

bool LiesIn(Vec3 ball, Vec3 slot) {
    // With the radius of 12.5, the ball's centre must be at least 11.5 below the slot's position
    // and at most 32.5 to either side. There is no lower limit, so a fast ball that drops well
    // past the line between two steps still counts.
    return ball.y - kBallRadius <= slot.y - 24 && ball.x - kBallRadius >= slot.x - 45 &&
           ball.x + kBallRadius <= slot.x + 45;
}

std::string TextOf(const BalinkoSceneTest::Trajectory& trajectory) {
    std::vector<std::string> samples;
    // The text has the form x_y_z_w/x_y_z_w, with one group for each sample.
    for (const auto& [x, y, z, w] : trajectory)
        samples.push_back(Join({ToText(x), ToText(y), ToText(z), ToText(w)}, "_"));
    return Join(samples, "/");
}

std::string PathFile() { return Folders::Writable() + "/path.json"; }

}  // namespace

void b_test::OnCreate() { rigid = GetComponent<Body2D>(); }

void b_test::OnContactEnd2D(const Collision2D& collision) {
    const std::string& name = collision.node->Name();
    // Leaving "ui_ball_37" gives 37. The rest of a peg's name has to be a number.
    hit_index = Contains(name, "ui_ball_") ? Parse<int>(Replace(name, "ui_ball_", "")) : -1;
}

void BalinkoSceneTest::OnCreate() {
    UseRecordingFrameRate();
    btntest->clicked += [self = Ref(this)] {
        VAZizev::Log("创建球--------");
        self->DropLater();
    };
    btntest1->clicked += [self = Ref(this)] {
        VAZizev::Log("打印路径--------");
        self->PrintAllProgress();
    };
}

void BalinkoSceneTest::createBall() {
    // With too many balls alive the drop is put off, not skipped, because each call has to
    // schedule the next one to keep the chain going.
    if (balls.size() >= kMostBalls) return DropLater();

    const Ref<SceneObject> object = Instantiate(ball_1, ball_1->Parent(), Keep::World);
    const Vec2 scatter{Random::Range(-1000, 1000) / 100, Random::Range(-1000, 1000) / 100};
    const Vec3 place = object->LocalPosition();
    // Columns 0 to 4 lie at x = -350, -175, 0, 175 and 350, with up to 10 units of scatter either
    // way.
    object->SetLocalPosition({scatter.x + static_cast<float>(ball_index * 175 - 350), place.y + scatter.y, place.z});
    object->SetActive(true);

    const Ref<b_test> ball = object->GetComponent<b_test>();
    // `rigid` is filled by the ball's `OnCreate`, which must have run by this point.
    ball->rigid->velocity = {Random::Range(-0.1f, 0.1f), -Random::Range(100.f, 200.f)};
    balls.push_back({ball, ball_index, {SampleOf(*ball)}});
    ball_index = (ball_index + 1) % kColumns;

    // The columns keep taking turns, full ones included, until the last pair has its quota.
    if (!std::ranges::all_of(AllKeys(), [&](const std::string& key) { return IsFull(key); })) return DropLater();
    VAZizev::Log("测试已跑完-------------------------------------------------");
    PrintAllProgress();
    // The conversion reads the file back, so saving has to come first.
    Save();
    json2change();
}

void BalinkoSceneTest::OnFixedStep() {
    RemoveBalls(Follow);
    // Runs after the sampling, so a stored path ends with the position that counted as landed. The
    // age is tested first: a ball with 330 samples is dropped even if it lands in this very step.
    RemoveBalls([&](LiveBall& live) { return live.samples.size() >= kMostSamples || Land(live); });
}

void BalinkoSceneTest::RemoveBalls(const std::function<bool(LiveBall&)>& isDone) {
    // Going backwards, an erase does not shift the entries still to be visited.
    for (size_t index = balls.size(); index-- > 0;) {
        const Ref<b_test> ball = balls[index].ball;
        // A ball that was destroyed elsewhere is dropped without asking, since the tests would
        // dereference it.
        if (ball && !isDone(balls[index])) continue;
        if (ball) Destroy(ball->Node());
        balls.erase(balls.begin() + static_cast<ptrdiff_t>(index));
    }
}

BalinkoSceneTest::Sample BalinkoSceneTest::SampleOf(const b_test& ball) {
    const Vec3 position = ball.Node()->LocalPosition();
    return {position.x, position.y, ball.Node()->LocalEulerAngles().z, static_cast<float>(ball.hit_index)};
}

bool BalinkoSceneTest::Follow(LiveBall& live) {
    live.samples.push_back(SampleOf(*live.ball));
    // Reading clears the peg after the sample has copied it, so one contact marks one sample and
    // is counted once.
    const int peg = std::exchange(live.ball->hit_index, 0);
    // The third contact with the same one of these pegs gives the ball up.
    return peg >= 36 && peg <= 38 && ++live.hits[peg - 36] > 2;
}

bool BalinkoSceneTest::Land(LiveBall& live) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const Ref<SceneObject> marker = RootNode->Find(fmt::format("bg/anchor/normal/bottom/ui_image_{}", slot));
        if (!marker) VAZizev::LogError("m_object  不存在  = " + ToText(slot));
        if (!marker || !LiesIn(live.ball->Node()->LocalPosition(), marker->LocalPosition())) continue;

        const std::string key = KeyOf(live.column, slot);
        // Once the pair is full the path is discarded, but the ball is still done. The samples can
        // be moved out because the caller erases the entry on true.
        if (!IsFull(key)) pathList[key].push_back(std::move(live.samples));
        return true;
    }
    return false;
}

bool BalinkoSceneTest::IsFull(const std::string& key) const {
    return pathList.contains(key) && std::ssize(pathList.at(key)) >= path_max;
}

void BalinkoSceneTest::PrintProgress(const std::string& key) const {
    const std::string line = "路径 " + key;
    if (IsFull(key)) return VAZizev::LogError(line + "已完成");
    VAZizev::Log(pathList.contains(key) ? line + "已完成数量 = " + ToText(pathList.at(key).size()) : line + "未完成");
}

void BalinkoSceneTest::PrintAllProgress() {
    for (const std::string& key : AllKeys()) PrintProgress(key);
}

void BalinkoSceneTest::Readjson(const std::string& jsonfile) {
    if (Files::Exists(jsonfile)) pathList = ParseRecord<decltype(pathList)>(Files::ReadText(jsonfile), jsonfile);
}

void BalinkoSceneTest::Save() { VelKit::Util::SaveFile(PathFile(), WriteRecord(pathList)); }

void BalinkoSceneTest::json2change() {
    // The file's content replaces the paths in memory; without a file, those in memory are
    // converted.
    Readjson(PathFile());
    OrderedMap<std::string, std::vector<std::string>> texts;
    for (const std::string& key : AllKeys()) {
        PrintProgress(key);
        // `texts[key]` creates its entry only here, so pairs without a path are absent from the
        // output.
        if (pathList.contains(key)) std::ranges::transform(pathList.at(key), std::back_inserter(texts[key]), TextOf);
    }
    VelKit::Util::SaveFile(Folders::Writable() + "/path_str.json", WriteRecord(texts));
}

}  // namespace Halmora
