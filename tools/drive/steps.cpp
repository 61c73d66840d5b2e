/*
 * Holds the table of steps and the function behind each. Follow splits a line into its word and
 * arguments, finds the word in the table, calls its function and returns whether the step must be
 * repeated after a restart. Input steps go through Send, which gives each event a frame of its
 * own, and steps that wait for something poll through Driver::RunUntil. A step fails by throwing,
 * and the help text comes from the same table.
 */
#include "drive/steps.h"

#include "boot/script/lua_manager.h"
#include "boot/startup/loading_manager.h"
#include "drive/driver.h"
#include "drive/finder.h"
#include "drive/monkey.h"
#include "platform/core/class.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/core/process.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/http/http.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/render_stats.h"
#include "platform/render/screen.h"
#include "platform/script/lua_state.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"

namespace Drive {

using namespace Platform;

namespace {

using Action = TouchInput::Action;

/// How many seconds a step waits when it names no limit.
constexpr float kPatience = 20;
/// Buttons drop a click that follows another too closely, so a tap leaves this many seconds after the last.
constexpr double kTapGap = 0.25;
// Press, move and release carry the same finger number, so they belong to one touch.
constexpr int kFinger = 0;
constexpr int kDragFrames = 12;

// Thrown by a step that cannot read its arguments. Follow catches it and puts the step's form from
// the table in place of this text.
struct Usage : Error {
    Usage() : Error("wrong arguments") {}
};

/// The first word, or the first text in double quotes, and what follows it.
std::pair<std::string, std::string> SplitFirst(std::string_view text) {
    const bool isQuoted = text.starts_with('"');
    const size_t end = isQuoted ? text.find('"', 1) : text.find_first_of(" \t");
    if (end == text.npos) return {std::string(text), ""};
    // isQuoted counts as 0 or 1 and so skips the opening quote. In "Buy Button" Now, with the name
    // quoted, end is 11, the first part is the 10 characters between the quotes and the rest is
    // Now.
    return {std::string(text.substr(isQuoted, end - isQuoted)), Trim(text.substr(end + 1))};
}

std::string Unquoted(std::string_view text) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    return std::string(text.size() > 1 && text.starts_with('"') && text.ends_with('"') ? text.substr(1, text.size() - 2)
                                                                                       : text);
}

/// Empty unless the text is exactly that many numbers.
std::vector<float> TryNumbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : SplitAny(text, " \t", EmptyPieces::Drop)) {
        const auto number = TryParse<float>(word);
        // The negated comparison also turns away NaN, for which every comparison is false. The
        // bound keeps the casts to int in Frames and Resize within range.
        if (!number || !(std::abs(*number) < 1e9f)) return {};
        numbers.push_back(*number);
    }
    return numbers.size() == count ? numbers : std::vector<float>();
}

std::vector<float> Numbers(std::string_view text, size_t count) {
    std::vector<float> numbers = TryNumbers(text, count);
    // An empty list can stand for failure because callers ask for at least one number.
    if (numbers.empty()) throw Usage();
    return numbers;
}

void AwaitPresence(Driver& driver, std::string_view text, bool present) {
    const size_t blank = text.find_last_of(" \t");
    // The last word is a limit only if it is a number. Shop/Buy 5 waits 5 seconds for Shop/Buy,
    // while Buy Button is a name as a whole and gets the default limit. A quoted "Level 5" ends in
    // a quote, so its 5 stays part of the name.
    const auto limit = TryNumbers(blank == text.npos ? "" : text.substr(blank), 1);
    const std::string name = Unquoted(TrimView(limit.empty() ? text : text.substr(0, blank)));
    const float seconds = limit.empty() ? kPatience : limit[0];
    // With present true this waits until the list is no longer empty, with false until it is.
    if (!driver.RunUntil([&] { return FindActive(name).empty() != present; }, seconds)) {
        throw Error("\"{}\" is {} there after {} s", name, present ? "not" : "still", seconds);
    }
}

void Wait(Driver& driver, std::string_view text) { AwaitPresence(driver, text, true); }
void Gone(Driver& driver, std::string_view text) { AwaitPresence(driver, text, false); }

void Expect(Driver& driver, std::string_view text) {
    const auto [name, rest] = SplitFirst(text);
    if (rest.empty()) throw Usage();
    const auto holdsIt = [wanted = Unquoted(rest)](const std::string& shown) { return Contains(shown, wanted); };
    if (driver.RunUntil([&, name = name] { return std::ranges::any_of(TextsAt(name), holdsIt); }, kPatience)) return;
    // Tells a wrong name from a wrong text: without labels there is nothing to show in the
    // message.
    if (TextsAt(name).empty()) throw Error("there is no label at \"{}\"", name);
    throw Error("it shows \"{}\"", Join(TextsAt(name), "\", \""));
}

void Send(Driver& driver, InputEvent event) {
    // The first frame creates the app, so that it exists before the input arrives.
    if (!driver.HasStarted()) driver.RunFrame();
    Input::Inject(std::move(event));
    driver.RunFrame();
}

void Tap(Driver& driver, std::string_view text) {
    static double readyAt = 0;
    // The static time is shared by all taps of this process. RunUntil runs at least one frame, so
    // this also starts the app if needed.
    driver.RunUntil([] { return Clock::RealTime() >= readyAt; }, kTapGap);
    Vec2 point;
    if (const auto numbers = TryNumbers(text, 2); !numbers.empty()) {
        point = {numbers[0], numbers[1]};
    } else {
        const std::string name = Unquoted(text);
        // The quotes go back on because Wait parses its text again: a bare Level 5 would become
        // the name Level with a limit of 5 seconds.
        Wait(driver, '"' + name + '"');
        // No frame has run since Wait saw the object, so the list is not empty. Its front is a
        // match without left-out levels, if there is one.
        point = PlaceOnScreen(FindActive(name).front());
    }
    Touch(driver, point, point, 0);
    readyAt = Clock::RealTime() + kTapGap;
}

void Drag(Driver& driver, std::string_view text) {
    const auto numbers = Numbers(text, 4);
    Touch(driver, {numbers[0], numbers[1]}, {numbers[2], numbers[3]}, kDragFrames);
}

void Type(Driver& driver, std::string_view text) { Send(driver, TextInput{Unquoted(text)}); }

void PressKey(Driver& driver, std::string_view text) {
    // The names come from the fields of the Key class itself, so a new key needs no entry here.
    for (const Field& key : Class::Of<Key>().OwnFields()) {
        if (!EqualsIgnoreCase(key.name, text)) continue;
        for (bool pressed : {true, false}) Send(driver, KeyInput{key.constant.As<Key>(), pressed});
        return;
    }
    throw Error("there is no such key");
}

void Frames(Driver& driver, std::string_view text) {
    // A fraction is cut off, so 2.9 runs 2 frames; zero or less runs none.
    for (int left = static_cast<int>(Numbers(text, 1)[0]); left > 0; --left) driver.RunFrame();
}

void Seconds(Driver& driver, std::string_view text) {
    // The condition is never met, so RunUntil keeps running frames until the time is up.
    driver.RunUntil([] { return false; }, Numbers(text, 1)[0]);
}

void Resize(Driver& driver, std::string_view text) {
    const auto numbers = Numbers(text, 2);
    Screen::Resize(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
    // Before the start the size is only set, and the app then opens with it.
    if (driver.HasStarted()) driver.RunFrame();
}

Ref<LuaState> HallLua() {
    const auto loading = Halmora::LoadingManager::GetInstance();
    // Null until loading reports that it is done; RunLua polls for that.
    return loading && loading->isAbInitOk ? Halmora::LuaManager::Instance()->lua : Ref<LuaState>();
}

void RunLua(Driver& driver, std::string_view chunk) {
    if (!driver.RunUntil([] { return bool(HallLua()); }, kPatience)) throw Error("the hall's Lua state is not open");
    const Ref<LuaState> lua = HallLua();
    // Lua's own tostring turns results of any type into text, nil included.
    const Ref<ScriptObject> toText = lua->GetFunction("tostring");
    std::vector<std::string> texts;
    for (const Value& result : lua->DoString(chunk, "step"))
        texts.push_back(At(toText->Call({result}), 0).As<std::string>());
    // Escaped newlines keep the output of one step on one line.
    fmt::print("= {}\n", Replace(Join(texts, "\t"), "\n", "\\n"));
}

void Restart(Driver& driver, std::string_view) { driver.Restart(); }

void SteerServer(Driver&, std::string_view command) {
    // Runs no frame, so it works before the app has started. The address comes from the
    // deployment, which Driver::Run loads before any step.
    const HttpResponse response = HttpClient::Fetch(
        HttpRequest::Post(Deployment::Text("devserver.control"), std::string(command), "text/plain", kPatience));
    if (!response.Succeeded()) throw Error("{} {}", response.error, Trim(response.Text()));
    if (!IsBlank(response.Text())) fmt::print("{}\n", Trim(response.Text()));
}

void SetHostValue(Driver&, std::string_view text) {
    const auto [key, value] = SplitFirst(text);
    if (value.empty()) throw Usage();
    Host::Set(key, Unquoted(value));
}

void Allow(Driver& driver, std::string_view text) { driver.errors.Allow(Unquoted(text)); }

void Tree(Driver& driver, std::string_view) {
    // The frame starts the app if necessary and lets pending changes take effect before the scene
    // is described.
    driver.RunFrame();
    fmt::print("{}", DescribeScene());
}

void Shot(Driver& driver, std::string_view text) {
    driver.RunFrame();
    // A relative name is resolved against the working directory.
    Files::Write(std::filesystem::absolute(Unquoted(text)), EncodePng(Display::ReadFrame()));
}

void Figures(Driver& driver, std::string_view label) {
    driver.RunFrame();
    const Process::Figures figures = Process::Current();
    fmt::print("figures {} memory={} threads={} descriptors={} gpu={} heap={}\n", Unquoted(label),
               figures.residentKilobytes, figures.threads, figures.openDescriptors,
               RenderStats::Current().liveGpuObjects, figures.heapKilobytes);
}

// One row of the table. Empty arguments mean that the step takes none, which Follow enforces; the
// meaning appears in the help.
struct Step {
    std::string_view word;
    std::string_view arguments;
    std::string_view meaning;
    void (*follow)(Driver& driver, std::string_view arguments);
    Effect effect = Effect::Passing;
};

// The rows marked OutlastsRestart change settings held in this process, which a restart loses.
// Driver::Run records those steps and the next process follows them again before it reads on.
constexpr Step kSteps[] = {
    {"wait", "NAME [SECONDS]", "until an active object of that name or path exists", Wait},
    {"gone", "NAME [SECONDS]", "until none does", Gone},
    {"expect", "NAME TEXT", "until a label on or below that object contains the text", Expect},
    {"tap", "NAME | X Y", "touch the object's middle, or a pixel counted from the bottom left", Tap},
    {"drag", "X Y X Y", "move a finger from one pixel to another", Drag},
    {"type", "TEXT", "enter text", Type},
    {"key", "NAME", "press a key, such as back, enter or backspace", PressKey},
    {"frames", "N", "let frames pass", Frames},
    {"seconds", "S", "let time pass", Seconds},
    {"size", "W H", "resize the screen", Resize, Effect::OutlastsRestart},
    {"lua", "CHUNK", "run it in the hall's Lua state and print its results", RunLua},
    {"restart", "", "start the app again on the same data", Restart},
    {"server", "COMMAND", "steer the development server", SteerServer},
    {"host", "KEY VALUE", "set a value of the host layer", SetHostValue, Effect::OutlastsRestart},
    {"allow", "TEXT", "expect logged errors that contain the text; any other fails the step", Allow,
     Effect::OutlastsRestart},
    {"tree", "", "print the active objects", Tree},
    {"shot", "FILE", "save the frame as PNG", Shot},
    {"monkey", "COUNT SEED", "make that many random taps, drags and back keys, and print the screens reached", Monkey},
    {"figures", "LABEL", "print resident memory, threads, open descriptors, live GPU objects and heap in use (kB)",
     Figures},
};

}  // namespace

Effect Follow(Driver& driver, std::string_view step) {
    const auto [word, arguments] = SplitFirst(step);
    const Step* found = std::ranges::find(kSteps, word, &Step::word);
    if (found == std::end(kSteps)) throw Error("there is no such step");
    try {
        // Arguments must be given exactly when the table lists some: both a bare tap and tree with
        // a word after it are refused.
        if (arguments.empty() != found->arguments.empty()) throw Usage();
        found->follow(driver, arguments);
    } catch (const Usage&) {
        // For example, drag 1 2 fails with the form "drag X Y X Y". The Usage type in the monkey's
        // own file is a different one and passes through with its own text.
        throw Error("the step is \"{}\"", Trim(fmt::format("{} {}", found->word, found->arguments)));
    }
    return found->effect;
}

void Touch(Driver& driver, Vec2 from, Vec2 to, int moves) {
    Send(driver, TouchInput{Action::Press, from, kFinger});
    // With 12 moves the finger goes 1/12 of the way each time and the last move ends at the
    // target, so the release does not jump. With 0 moves the touch is a tap.
    for (int move = 1; move <= moves; ++move) {
        Send(driver, TouchInput{Action::Move, Lerp(from, to, float(move) / float(moves)), kFinger});
    }
    Send(driver, TouchInput{Action::Release, to, kFinger});
}

std::string StepsHelp() {
    std::string help = "Steps (a name with blanks goes in double quotes, and \"#\" begins a comment line):";
    for (const Step& step : kSteps) {
        // The word and its arguments are padded to 28 columns so that the meanings line up.
        help += fmt::format("\n  {:<28}{}", fmt::format("{} {}", step.word, step.arguments), step.meaning);
    }
    return help;
}

}  // namespace Drive
