#include "platform/scene/template.h"

#include <gmock/gmock.h>

#include "platform/core/describe.h"
#include "platform/core/ordered_map.h"
#include "platform/json/json.h"
#include "platform/scene/scene.h"
#include "support/frames.h"
#include "support/logged.h"

namespace Platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Side { Left, Right };

struct Slot {
    Ref<SceneObject> anchor;
    int size = 0;
};

struct Panel : Component {
    void OnCreate() override { titleAtCreation = title; }

    std::string title;
    std::string titleAtCreation;
    Color tint;
    Side side = Side::Left;
    Ref<Panel> partner;
    Ref<TextAsset> help;
    std::vector<Slot> slots;
    OrderedMap<int, Ref<SceneObject>> byLevel;
    int clicks = 0;
    Chain<> onClick;
};

struct Badge : Component {};

const Bindings kBindings([] {
    Describe<Badge, Component>("Badge");
    DescribeEnum<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}});
    Describe<Slot>("Slot").Field("anchor", &Slot::anchor).Field("size", &Slot::size);
    Describe<Panel, Component>("Panel")
        .Field("title", &Panel::title)
        .Field("tint", &Panel::tint)
        .Field("side", &Panel::side)
        .Field("partner", &Panel::partner)
        .Field("help", &Panel::help)
        .Field("slots", &Panel::slots)
        .Field("byLevel", &Panel::byLevel)
        .State("clicks", &Panel::clicks)
        .State("onClick", &Panel::onClick);
});

struct Templates : testing::Test, AssetSource {
    ~Templates() override {
        for (const Ref<Object>& asset : loaded) DestroyNow(asset);
    }

    Ref<Object> LoadAsset(std::string_view location, const Class& type) override {
        const std::optional<Bytes> bytes = ReadFile(location);
        return loaded.emplace_back(ImportAsset({std::string(location), Require(bytes, location), *this}, type));
    }

    std::optional<Bytes> ReadFile(std::string_view location) override {
        return files.contains(location) ? std::optional(ToBytes(files.at(location))) : std::nullopt;
    }

    Ref<SceneObject> Read(const std::string& text) {
        files["ui/Window.template"] = text;
        return LoadAsset("ui/Window.template", Class::Of<SceneObject>()).As<SceneObject>();
    }

    OrderedMap<std::string, std::string> files{{"help.txt", "\xEF\xBB\xBFTap"}};
    std::vector<Ref<Object>> loaded;
};

TEST_F(Templates, CloneAuthoredFieldsAndRemapWhatPointsInside) {
    const auto window = Read(R"({"components": {"Panel": {
        "title": "商店", "tint": "#ff000080", "side": "Right", "partner": "inner", "help": "@help.txt",
        "slots": [{"anchor": "bar/inner", "size": 3}], "byLevel": {"7": "."}}},
        "children": [{"name": "bar", "children": [{"name": "inner", "components": {"Panel": {"partner": "Window"}}}]}]})");
    EXPECT_EQ(window->GetComponent<Panel>()->titleAtCreation, "");

    const auto first = Instantiate(window->GetComponent<Panel>());
    first->clicks = 5;
    first->onClick += [first] {};
    const auto second = Instantiate(first);

    EXPECT_EQ(second->Name(), "Window(Clone)(Clone)");
    EXPECT_EQ(second->titleAtCreation, "商店");
    EXPECT_EQ(second->tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(second->side, Side::Right);
    EXPECT_EQ(second->help, first->help);
    EXPECT_EQ(second->help->Text(), "Tap");
    EXPECT_EQ(second->partner->partner, second);
    EXPECT_EQ(second->slots.at(0).anchor, second->Node()->Get("bar/inner"));
    EXPECT_EQ(second->byLevel.at(7), second->Node());
    EXPECT_EQ(second->clicks, 0);
    EXPECT_FALSE(second->onClick);

    DestroyNow(first->Node());
    EXPECT_EQ(first.Get()->HandleCount(), 1);
    EXPECT_EQ(first->title, "商店");
    EXPECT_EQ(first->slots.at(0).size, 3);
}

TEST_F(Templates, RemapToTheSamePlaceInTheCopyAndLeaveWhatPointsOutOfIt) {
    const auto window = Read(R"({"components": {"Badge": {}, "Panel": {}}, "children": [{"name": "bar", "children": [
        {"name": "inner", "components": {"Panel": {"partner": "Window", "slots": [{"anchor": "bar"}]}}}]}]})");
    const auto inner = window->Get("bar/inner")->GetComponent<Panel>();

    const auto whole = Instantiate(window);
    const auto innerCopy = whole->Get("bar/inner")->GetComponent<Panel>();
    EXPECT_EQ(innerCopy->partner, whole->GetComponent<Panel>());
    EXPECT_EQ(innerCopy->slots.at(0).anchor, whole->Get("bar"));

    // The copy before took along what the inner panel points to; a copy of the panel alone does not.
    const auto part = Instantiate(inner);
    EXPECT_EQ(part->partner, window->GetComponent<Panel>());
    EXPECT_EQ(part->slots.at(0).anchor, window->Get("bar"));
}

TEST_F(Templates, ExtendOthersAtAnyNode) {
    files["Frame"] = R"({"name": "Frame", "layer": "UI", "components": {"Panel": {"title": "base", "side": 1}},
        "children": [{"name": "close", "position": [1, 2], "components": {"Panel": {}}}]})";
    const auto window = Read(R"({"extends": "Frame", "components": {"Panel": {"title": "own"}}, "children": [
        {"name": "close", "active": false, "components": {"Panel": null}}, {"name": "extra", "extends": "Frame"}]})");

    EXPECT_EQ(window->Name(), "Window");
    EXPECT_EQ(window->GetComponent<Panel>()->title, "own");
    EXPECT_EQ(window->GetComponent<Panel>()->side, Side::Right);
    const auto close = window->Child(0);
    EXPECT_EQ(close->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(close->Layer(), Layers::kUI);
    EXPECT_FALSE(close->IsActiveSelf() || close->GetComponent<Panel>());
    EXPECT_TRUE(window->Get("extra/close")->GetComponent<Panel>());
    EXPECT_THAT(Scene::Roots(), ElementsAre());
}

TEST_F(Templates, NameTheFileAndThePlaceOfAFault) {
    const auto inChild = [](std::string_view members) {
        return fmt::format(R"({{"children": [{{"name": "bar", {}}}]}})", members);
    };
    const std::pair<std::string, std::string> cases[] = {
        {inChild(R"("components": {"Nothing": {}})"), R"("Window/bar": There is no component "Nothing")"},
        {inChild(R"("components": {"Panel": {"clicks": 1}})"), R"("Window/bar": Panel has no field "clicks")"},
        {inChild(R"("components": {"Panel": {"title": 1}})"), R"("Window/bar": Panel.title)"},
        {inChild(R"("components": {"Panel": {"side": "Up"}})"), R"(no value "Up")"},
        {inChild(R"("components": {"Panel": {"partner": "gone"}})"), R"(no object "gone")"},
        {inChild(R"("components": {"Panel": {"help": "@gone"}})"), "gone is missing"},
        {inChild(R"("colour": 1)"), R"(no "colour")"},
        {inChild(R"("extends": "ui/Window.template")"), "extends itself"},
        {std::string(100'000, '['), ":1:"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Read(fault.first); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr("ui/Window.template"), HasSubstr(fault.second))));
    }
}

TEST_F(Templates, LoadAsScenesAndSpareWhatIsPersistent) {
    const auto hall = Read(R"({"children": [{"name": "a", "components": {"Panel": {"partner": "b"}}},
                                           {"name": "b", "components": {"Panel": {}}}]})");
    Scene::AddSource([hall](std::string_view name) { return name == "Hall" ? hall : nullptr; });
    const auto passing = SceneObject::Create("passing");
    const auto lasting = SceneObject::Create("lasting");
    lasting->MakePersistent();

    const Testing::Logged logged;
    const auto missing = Scene::Load("Nowhere");
    Testing::RunFrames();
    EXPECT_TRUE(missing->IsDone() && !missing->Succeeded());
    EXPECT_THAT(logged.Errors(), ElementsAre(HasSubstr("Nowhere")));

    Scene::Load("Hall");
    EXPECT_TRUE(passing);
    Testing::RunFrames();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(Scene::Name(), "Hall");
    EXPECT_EQ(Scene::Find("/a")->GetComponent<Panel>()->partner->Node(), Scene::Find("/b"));
}

}  // namespace
}  // namespace Platform
