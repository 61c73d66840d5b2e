#pragma once

#include <gtest/gtest.h>

#include "fishing/shell/asset.h"
#include "fishing/shell/event_center.h"
#include "fishing/shell/game.h"
#include "fishing/shell/template_manifest.h"
#include "platform/scene/scene.h"
#include "support/frames.h"
#include "support/overlay_test.h"
#include "support/temp_dir.h"
#include "support/test_package.h"
#include "support/touch.h"

namespace Testing {

using Texts = std::vector<std::string>;

class KitTest : public OverlayTest {
protected:
    /// Binds the fish package that is open, with these lines as its template manifest.
    void InitAssets(std::string_view manifest = "// none") {
        base.Write(Fish::AssetDefine::TemplateManifestAssetPath, manifest).Open();
        Fish::Asset::InitAsset();
    }

    /// From now on, each of these events adds its name and arguments to `heard`.
    void Hear(std::initializer_list<const char*> events) {
        for (const char* event : events) {
            Fish::EventCenter::Listen(event, [this, event](Platform::Args args) {
                std::string line = event;
                for (const Platform::Value& value : args) {
                    const auto* object = value.Peek<Platform::Ref<Platform::Object>>();
                    const Node node = object ? object->As<Platform::SceneObject>() : nullptr;
                    line += " " + (node ? node->Name() : value.ToString());
                }
                heard.push_back(line);
            });
        }
    }
    Texts TakeHeard() { return std::exchange(heard, {}); }

    /// A callback that adds the text to `heard`.
    Platform::Callback Note(std::string text) {
        return [this, text] { heard.push_back(text); };
    }

    /// Adds a component whose creation hook sees what `configure` sets.
    template <class T>
    static Platform::Ref<T> Attach(const Node& object, auto configure) {
        const auto component = Platform::Make<T>();
        configure(*component);
        object->Attach(component);
        return component;
    }

    TempData data;
    TestPackage base{Fish::Game::BasePackageName};
    Texts heard;
};

}  // namespace Testing
