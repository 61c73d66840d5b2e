#include "drive/monkey.h"

#include <random>
#include <set>

#include "drive/driver.h"
#include "drive/finder.h"
#include "drive/steps.h"
#include "fishing/table/ui/popup/message_tip.h"
#include "fishing/table/ui/popup/window_base.h"
#include "framework/ui/ui_base.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/widgets/control.h"

namespace Drive {

using namespace Platform;

namespace {

constexpr int kDragMoves = 4;
constexpr int kMostFrames = 4;

/// Whether a press at the place reaches the object, or something within it, rather than what covers it.
bool ReachesAt(const Ref<SceneObject>& object, Vec2 place) {
    const std::vector<UiHit> hits = EventSystem::RaycastAll(place);
    if (hits.empty()) return false;
    for (Ref<SceneObject> step = hits.front().object; step; step = step->Parent()) {
        if (step == object) return true;
    }
    return false;
}

/// The middles of the objects on the screen that take a click and that a press there reaches, each object once. One
/// under a window's veil is left out, as a tap on it would go to the veil.
std::vector<Vec2> TappablePlaces() {
    std::vector<Vec2> places;
    std::set<const SceneObject*> seen;
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (!root->IsActiveSelf()) continue;
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            const auto control = dynamic_cast<const Control*>(component.Get());
            const bool takesClicks =
                control ? control->AcceptsInput()
                        : dynamic_cast<PointerClickHandler*>(component.Get()) && component->IsActiveAndEnabled();
            const Ref<SceneObject> object = component->Node();
            if (!takesClicks || !seen.insert(object.Get()).second) continue;
            const Vec2 place = PlaceOnScreen(object);
            if (screen.Contains(place) && ReachesAt(object, place)) places.push_back(place);
        }
    }
    return places;
}

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

    /// One random input, followed by a few frames.
    void Act() {
        const double choice = Uniform(0, 1);
        if (choice < 0.6) {
            const Vec2 place = AnythingTappable();
            Touch(driver, place, place, 0);
        } else if (choice < 0.75) {
            const Vec2 place = AnyPlace();
            Touch(driver, place, place, 0);
        } else if (choice < 0.9) {
            const Vec2 from = AnyPlace();
            Touch(driver, from, AnyPlace(), kDragMoves);
        } else {
            for (bool pressed : {true, false}) {
                Input::Inject(KeyInput{Key::Back, pressed});
                driver.RunFrame();
            }
        }
        for (int left = std::uniform_int_distribution(0, kMostFrames)(random); left > 0; --left) driver.RunFrame();
        NoteScreens();
    }

    const std::set<std::string>& Screens() const { return screens; }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

    Vec2 AnyPlace() { return {float(Uniform(0, Screen::Width())), float(Uniform(0, Screen::Height()))}; }

    /// The middle of an object on the screen that takes a click, or any place when there is none.
    Vec2 AnythingTappable() {
        const std::vector<Vec2> places = TappablePlaces();
        if (places.empty()) return AnyPlace();
        return places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(random)];
    }

    /// The scene, and each window and toast open in it.
    void NoteScreens() {
        screens.insert(Scene::Name());
        const auto note = [this](const auto& windows) {
            for (const auto& window : windows)
                screens.insert(Scene::Name() + "/" + Replace(window->Name(), "(Clone)", ""));
        };
        note(Scene::FindComponents<VelKit::UIBase>());
        note(Scene::FindComponents<Fish::WindowBase>());
        note(Scene::FindComponents<Fish::MessageTip>());
    }

    Driver& driver;
    std::mt19937_64 random;
    std::set<std::string> screens;
};

struct Usage : Error {
    Usage() : Error("the step is \"monkey COUNT SEED\"") {}
};

}  // namespace

void Monkey(Driver& driver, std::string_view arguments) {
    const std::vector<std::string> words = SplitAny(arguments, " \t", EmptyPieces::Drop);
    if (words.size() != 2) throw Usage();
    const auto count = TryParse<int64_t>(words[0]);
    const auto seed = TryParse<uint64_t>(words[1]);
    if (!count || *count < 0 || !seed) throw Usage();

    if (!driver.HasStarted()) driver.RunFrame();
    class Monkey monkey(driver, *seed);
    int64_t done = 0;
    const auto report = [&](std::string_view ending) {
        fmt::print("monkey: {} inputs, {}; screens: {}\n", done, ending, Join(monkey.Screens(), ", "));
        std::fflush(stdout);
    };
    try {
        for (; done < *count; ++done) monkey.Act();
    } catch (const std::exception&) {
        if (!FrameLoop::IsQuitRequested()) {
            report("then a failure");
            throw;
        }
        ++done;
        report("then the app quit");
        // The rest follows its own seed, which the first one gives.
        driver.Restart(fmt::format("monkey {} {}", *count - done, std::mt19937_64(*seed + done)()));
    }
    report("done");
}

}  // namespace Drive
