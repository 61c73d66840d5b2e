#pragma once

#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/render/effect_tools.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/pixels.h"

namespace Halmora {

using namespace Platform;
using namespace Testing;

/// A camera whose units are the screen's 128 x 128 pixels, with the shipped shaders. A logged error fails the test.
class EffectTest : public PixelTest {
protected:
    EffectTest() : PixelTest(128, 128) {}
    ~EffectTest() override { EXPECT_EQ(logged.Errors().size(), expectedErrors); }

    static Ref<Material> Paint(Color color, std::string_view shader = BuiltinShader::kUnlit) {
        const auto material = Make<Material>(FindShader(shader));
        material->SetMainColor(color);
        return material;
    }

    /// By default it covers the pixels from 48 to 79 on both axes.
    template <class Kind = MeshRenderer>
    static Ref<Kind> AddSquare(const Ref<Material>& material, Vec3 center = {64, 64, 0}, float side = 32) {
        const auto node = SceneObject::Create();
        node->SetPosition(center);
        node->SetLocalScale({side, side, 1});
        const auto renderer = node->AddComponent<Kind>();
        if constexpr (std::same_as<Kind, MeshRenderer>) {
            node->AddComponent<MeshHolder>()->sharedMesh = Mesh::Quad();
        } else {
            renderer->sharedMesh = Mesh::Quad()->Copy();
        }
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    /// Adds a component whose creation hooks see what `configure` has set.
    template <class T>
    static Ref<T> Attach(const Ref<Component>& beside, const std::function<void(T&)>& configure) {
        const auto component = Make<T>();
        configure(*component);
        beside->Node()->Attach(component);
        return component;
    }

    /// The effect runs without making a GPU object, and once destroyed leaves no texture behind.
    void ExpectTidy(const Ref<Component>& effect);

    Logged logged;
    size_t expectedErrors = 0;
    Ref<Camera> camera = AddPixelCamera();
};

}  // namespace Halmora
