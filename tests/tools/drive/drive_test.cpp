/*
 * Runs short step scripts through the driver against a small scene written as JSON, and compares
 * the text of the failure, which is empty when the script ran to its end. Each test hands its
 * script to the fixture, which installs the scene, writes the input files into a temporary folder,
 * points the step source at them and runs the driver there. Exceptions come back as strings, so
 * tests can check which line and step were blamed and why.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/step_source.h"
#include "platform/json/json.h"
#include "platform/render/picture.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "support/temp_dir.h"

using namespace Platform;
using testing::HasSubstr;

namespace {

// The steps find nodes by name: "Window" matches "Window(Clone)", so the suffix does not count. In
// an 800 by 400 picture the centre is 400, 200, and the offset of 200 puts "name field" at 600,
// 200, the point that the first test taps. Clicking "broken" logs an error, because its call names
// a method that is not there.
constexpr char kScene[] = R"json({"name": "Main", "children": [
    {"name": "Window(Clone)", "components": {"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "hidden", "active": false},
        {"name": "name field", "components": {"RectTransform": {"anchoredPosition": [200, 0]}, "Image": {}, "InputField": {"label": "text"}},
         "children": [{"name": "text", "components": {"RectTransform": {}, "Label": {}}}]},
        {"name": "broken", "components": {"RectTransform": {}, "Image": {},
            "Button": {"clickCalls": [{"target": ".", "method": "Missing"}]}}}]}]})json";

/// Twenty buttons below a window's veil, and one above it whose click logs an error.
std::string VeiledScene() {
    std::string below;
    for (int index = 0; index < 20; ++index)
        below += fmt::format(
            R"({{"name": "below {}", "components": {{"RectTransform": {{}}, "Image": {{}}, "Button": {{}}}}}},)",
            index);
    // The order of the children matters: the veil stretches over the whole window and comes after
    // the twenty buttons, so it covers them, while "broken" comes after the veil and stays
    // reachable. Each button's text ends in a comma, so the list fits straight in front of the
    // veil.
    return fmt::format(R"json({{"name": "Main", "children": [
    {{"name": "Window", "components": {{"RectTransform": {{}}, "Canvas": {{}}, "GraphicRaycaster": {{}}}}, "children": [{}
        {{"name": "veil", "components": {{"RectTransform": {{"anchorMin": [0, 0], "anchorMax": [1, 1]}}, "Image": {{}}}}}},
        {{"name": "broken", "components": {{"RectTransform": {{"anchoredPosition": [300, 0]}}, "Image": {{}},
            "Button": {{"clickCalls": [{{"target": ".", "method": "Missing"}}]}}}}}}]}}]}})json",
                       below);
}

struct DriveTool : testing::Test {
    /// Why the steps failed, or nothing.
    std::string Follow(std::string_view steps, std::string scene = kScene) {
        // The lambda owns a copy of the scene's text, since the source it is added as can outlive
        // this call. It ignores the name it is asked for, so whichever scene the driver loads is
        // this one.
        Scene::AddSource([scene](std::string_view) { return ReadTemplate(ParseJson(scene), "Main"); });
        Files::WriteText(folder / "config.json", "{}");
        Files::WriteText(folder / "steps", steps);
        Folders::SetKeyFile(folder / "key");
        Drive::StepSource::ReadFrom(folder / "steps");
        try {
            Drive::Driver({folder / "config.json", folder / "data", true, true}, {}).Run();
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // GoogleTest makes a new fixture for each test, so tests share no files. Several calls of
    // Follow in one test do share the folder, its data included.
    Testing::TempDir folder;
};

}  // namespace

// Backspace must remove the whole character 风 and not one of its UTF-8 bytes, or the field could
// not read 东南 at the end. "allow Missing" has to come before the tap on "broken", whose logged
// error would otherwise end the run.
TEST_F(DriveTool, TapsTypesAndTakesPictures) {
    EXPECT_EQ(Follow(fmt::format(R"(# A comment.
        size 800 400
        gone hidden 0
        tap Window/name field
        type 东风
        key backspace
        tap 600 200
        key end
        type 南
        expect "name field" 东南
        allow Missing
        tap broken
        shot {})",
                                 folder / "shot.png")),
              "");
    EXPECT_EQ(DecodePicture(Files::Read(folder / "shot.png")).width, 800);
}

TEST_F(DriveTool, NamesTheStepThatFails) {
    EXPECT_EQ(Follow("wait Window\n\nwait hidden 0.01\nnever reached"),
              R"(line 3, "wait hidden 0.01": "hidden" is not there after 0.01 s)");
}

TEST_F(DriveTool, FailsOnAnErrorThatWasNotAllowed) {
    EXPECT_THAT(Follow("allow something else\ntap broken"), HasSubstr(R"(line 2, "tap broken": an error was logged)"));
}

TEST_F(DriveTool, ExplainsAMalformedStep) {
    EXPECT_THAT(Follow("drag 1 2 3"), HasSubstr(R"(the step is "drag X Y X Y")"));
}

TEST_F(DriveTool, MonkeyFindsWhatTakesAClick) {
    // Most random inputs go to the middle of a control, so the broken button is hit within a few.
    EXPECT_THAT(Follow("monkey 40 7"), HasSubstr(R"(line 1, "monkey 40 7": an error was logged)"));
    // The same count and seed as above now run to the end, as the error is allowed, and the last
    // step shows that the window outlived the taps.
    EXPECT_EQ(Follow("allow Missing\nmonkey 40 7\nwait Window"), "");
    EXPECT_THAT(Follow("monkey 40"), HasSubstr(R"(the step is "monkey COUNT SEED")"));
}

// Only one of the 21 buttons can be reached. Picking evenly among them would hit it within six
// tries about one time in four.
TEST_F(DriveTool, MonkeyLeavesOutWhatAWindowCovers) {
    // Taps aimed at the buttons below the veil would go to the veil, and seldom leave any for the one above it.
    EXPECT_THAT(Follow("monkey 6 3", VeiledScene()), HasSubstr(R"(line 1, "monkey 6 3": an error was logged)"));
}
