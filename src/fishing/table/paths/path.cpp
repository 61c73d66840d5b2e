/*
 * Turns lines of authored curves into polylines that fish can follow by time, and keeps them by
 * path id. Init picks the file for the orientation and passes each line that isn't blank to Calc,
 * which reads the points, curve handles and speeds and samples the segments one after another.
 * Points are scaled by Position's design factors while being read, so Position must be measured
 * before Init. The vertices are moved to a centred origin at the very end.
 */
#include "fishing/table/paths/path.h"

#include <unordered_map>

#include "fishing/config/text_files.h"
#include "fishing/shell/game_logger.h"
#include "fishing/shell/utils.h"
#include "fishing/table/space/position.h"
#include "fishing/table/space/view.h"
#include "platform/animation/animator.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

namespace {

// Ten steps give 11 samples, the first of which repeats the vertex before it. A path of three
// points therefore has 1 + 2 * 10 = 21 vertices.
constexpr int kStepsPerSegment = 10;

using Pieces = std::vector<std::string_view>;

/// The controls of the curve on either side of a point.
struct Handles {
    Vec2 in;
    Vec2 out;
};

// Clearing this map drops just its own references, so a route that someone still holds stays
// alive.
auto& Paths() {
    static Lasting<std::unordered_map<int32_t, std::shared_ptr<const Path>>> paths;
    return *paths;
}

/// "1,2;3,4;" as two entries of two pieces each.
std::vector<Pieces> Entries(std::string_view field) {
    // The pieces are views into the field, so the text must outlive them.
    std::vector<Pieces> entries;
    for (const std::string_view entry : SplitViews(field, ';')) {
        if (!entry.empty()) entries.push_back(SplitViews(entry, ','));
    }
    return entries;
}

float Number(const Pieces& pieces, size_t index) { return Parse<float>(At(pieces, index)); }

// Takes two neighbouring pieces, x at `first` and y right after it.
Vec2 ViewPoint(const Pieces& pieces, size_t first) {
    return Position::Design2View({Number(pieces, first), Number(pieces, first + 1)});
}

Vec3 ReadPoint(const Pieces& pieces) { return {ViewPoint(pieces, 0), Number(pieces, 2)}; }

// Four pieces are two x,y pairs; otherwise a third number follows the first pair and is skipped.
// Both "1,2,3,4" and "1,2,0,3,4,0" give in (1,2) and out (3,4).
Handles ReadHandles(const Pieces& pieces) {
    return {ViewPoint(pieces, 0), ViewPoint(pieces, pieces.size() == 4 ? 2 : 3)};
}

// "rotate_90" gives an angle of 90 and "Animation_2" an AniNum of 2. Any other word gives null,
// which the caller takes as no action.
std::shared_ptr<Path::Action> ReadAction(std::string_view text) {
    const Pieces words = SplitViews(text, '_');
    if (words[0] == "rotate") {
        auto action = std::make_shared<Path::ActionRotate>();
        action->angle = Number(words, 1);
        return action;
    }
    if (words[0] == "Animation") {
        auto action = std::make_shared<Path::ActionSpecialAni>();
        action->AniNum = Parse<int32_t>(At(words, 1));
        return action;
    }
    return nullptr;
}

// The angle between two vectors has no sign, so the sign comes from the step's y. For a fish
// facing left, a step straight up needs a quarter turn clockwise (negative), and one straight down
// a quarter turn the other way.
float Heading(Vec2 step) {
    const float turn = AngleBetween({-1, 0, 0}, {step, 0});
    return step.y >= 0 ? -turn : turn;
}

/// Times and headings are worked out in design space, which makes them the same on every screen.
void AppendSegment(Path& route, Vec3 from, Vec2 control1, Vec2 control2, Vec3 to, float speed) {
    std::vector<Vec3> samples;
    Utils::GetCubicBezierVertices(from, control1, control2, to, kStepsPerSegment, samples);
    // Starts at 1 because sample 0 is already in the route, as the first point or as the end of
    // the preceding segment.
    for (size_t i = 1; i < samples.size(); ++i) {
        const Vec2 step = Position::View2Design(samples[i]) - Position::View2Design(samples[i - 1]);
        route.path.push_back(samples[i]);
        route.times.push_back(route.times.back() + glm::length(step) / speed);
        route.angles.push_back(Heading(step));
    }
}

/// The middle of the design that the path was drawn for, in view units.
Vec3 CenterFor(std::string_view name) {
    // In portrait, Design2View maps 640 design units to the view's width. A path without
    // "_portrait" in its name is taken as 1136 wide, so its middle is at design x 568, not 320.
    const bool isWiderThanView = View::IsPortrait() && !Contains(name, "_portrait");
    const float width = isWiderThanView ? Position::viewWidth / 640 * 1136 : Position::viewWidth;
    return {width / 2, Position::halfViewHeight, 0};
}

// The fields are id, name, points, handles and speeds, split by '|'. With n points it reads n
// handle entries and n - 1 speed entries. A speed entry such as "100,rotate_90" also carries an
// action.
Path Calc(std::string_view line) {
    const Pieces fields = SplitViews(line, '|');
    const std::vector<Pieces> points = Entries(At(fields, 2));
    const std::vector<Pieces> handles = Entries(At(fields, 3));
    const std::vector<Pieces> speeds = Entries(At(fields, 4));
    if (points.size() < 2) throw FormatError("A path needs two points");

    Path route{.pathId = Parse<int32_t>(fields[0]), .path = {ReadPoint(points[0])}, .times = {0}};
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const Pieces& pace = At(speeds, k);
        if (const auto action = pace.size() > 1 ? ReadAction(pace[1]) : nullptr) {
            // Taken before the segment is appended, so it is the time of arrival at point k.
            action->time = route.times.back();
            route.actions.push_back(action);
        }
        AppendSegment(route, ReadPoint(points[k]), ReadHandles(At(handles, k)).out, ReadHandles(At(handles, k + 1)).in,
                      ReadPoint(points[k + 1]), Number(pace, 0));
    }
    // The last vertex has no step after it, so it repeats the last heading. This keeps `angles` as
    // long as `path` and `times`.
    route.angles.push_back(route.angles.back());

    const Vec3 center = CenterFor(fields[1]);
    // Must come after all segments, since they join points and handles in the uncentred frame.
    // Times and headings depend on differences and aren't affected.
    for (Vec3& vertex : route.path) vertex -= center;
    return route;
}

}  // namespace

void Path::ActionRotate::DoAction(const Ref<SceneObject>& trans) const { trans->SetLocalEulerAngles({0, 0, angle}); }

// Does nothing for an object that has no animator.
void Path::ActionSpecialAni::DoAction(const Ref<SceneObject>& trans) const {
    if (const auto animator = trans->GetComponentInChildren<Animator>()) animator->SetInteger("state", AniNum);
}

void Path::Init() {
    GameLogger::InfoFormat("FISH_PORTRAIT    Path     Init       View.IsPortrait:{0}", View::IsPortrait());
    Paths().clear();
    const std::string_view file = View::IsPortrait() ? "path_portrait" : "path";
    Tables::ForEachLine(file, Tables::ReadText(file), [file](const Tables::Line& line) {
        if (IsBlank(line.text)) return;
        try {
            const auto route = std::make_shared<const Path>(Calc(line.text));
            // A later line with the same id replaces the earlier one.
            Paths()[route->pathId] = route;
        } catch (const Error& error) {
            throw FormatError("{}, line {}: {}", file, line.number, error.what());
        }
    });
}

std::shared_ptr<const Path> Path::Get(int32_t pathId) { return ValueOr(Paths(), pathId); }

// A route of 20 seconds entered at 5 is still running at 24 (20 > 19) but not at 25 (20 > 20
// fails). An unknown id counts as finished.
bool Path::CheckTime(int32_t pathId, double enterTime, double frozenTime) {
    const auto route = Get(pathId);
    return route && route->times.back() > static_cast<float>(Utils::GetServerTimeElapse(frozenTime)) - enterTime;
}

}  // namespace Fish
