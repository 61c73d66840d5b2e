#pragma once

#include "fishing/config/config.h"
#include "fishing/shell/game.h"
#include "fishing/table/fish/fish_node.h"
#include "fishing/table/space/position.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/config_files.h"

namespace Testing {

/// A fish one unit long, with an anchor at its middle, an edge point at either end and a round collider.
inline constexpr char kFishTemplate[] = R"({"name": "fish", "components": {
    "FishNode": {"controller": ".", "fishView": "view", "colliders": ["body"]},
    "FishController": {"fishAdapt": "adapter", "anchors": ["body"], "edgePoints": ["head", "tail"]}},
  "children": [{"name": "adapter", "components": {"FishAdapter": {"angles": [180, 0, 0]}}, "children": [
    {"name": "view", "components": {"FishViewNormal": {"bone": "body"}}, "children": [
      {"name": "body", "components": {"FishAnchor": {"zDepth": 2}, "FishColliderCircle": {"radius": 0.5}}},
      {"name": "head", "position": [-0.5, 0, 0]},
      {"name": "tail", "position": [0.5, 0, 0]}]}]}]})";

/// The least scene that `Position` can measure, with configuration served from memory. The screen has the design's
/// size, a UI unit is a pixel, and a view unit is 100 of them.
///
/// Kinds 1100, 1115, 1302 and 1500 point along their paths, 1101 faces left or right, and 1102 never turns.
class FishingTable {
public:
    FishingTable() {
        camera->Node()->SetTag("MainCamera");
        camera->orthographic = true;
        canvas->AddComponent<Platform::Canvas>();
        Fish::Game::seatId = 1;
        Resize(1136, 640);

        std::string kinds =
            "id fish_name fish_type score value coin_effect death_effect float_score priority effect_priority";
        for (const int id : {1100, 1101, 1102, 1115, 1302, 1500}) kinds += fmt::format("\n{} fish 2 1 1 1 1 1 1 1", id);
        files.SetTable("ct_fish", kinds);
        files.Set("fishes", "[1100, 1115,\r\n1302 1500]\n[1101]\n[1102]\n[]\n");
        Fish::Config::Init();
        Fish::FishType::Init();
    }
    ~FishingTable() {
        for (const auto& root : {camera->Node(), canvas, fishRoot}) DestroyNow(root);
    }

    void Resize(int width, int height) {
        Platform::Screen::Resize(width, height);
        Platform::RectTransform::Of(canvas)->SetSize({width, height});
        camera->orthographicSize = static_cast<float>(height) / 200;
        Fish::Position::Init();
    }

    /// For the present orientation.
    void LoadPaths(const std::string& text) {
        files.Set(Platform::Screen::Width() > Platform::Screen::Height() ? "path" : "path_portrait", text);
        Fish::Path::Init();
    }

    /// Not initialised yet.
    Platform::Ref<Fish::FishNode> AddFish() const {
        return Instantiate(fishTemplate, fishRoot)->GetComponent<Fish::FishNode>();
    }

    ConfigFiles files;
    Platform::Ref<Platform::Camera> camera = Platform::SceneObject::Create("camera")->AddComponent<Platform::Camera>();
    Platform::Ref<Platform::SceneObject> canvas = Platform::SceneObject::Create("main_canvas");
    Platform::Ref<Platform::SceneObject> fishRoot = Platform::SceneObject::Create("fishRoot");
    Platform::Ref<Platform::SceneObject> fishTemplate =
        Platform::ReadTemplate(Platform::ParseJson(kFishTemplate), "fish");
};

}  // namespace Testing
