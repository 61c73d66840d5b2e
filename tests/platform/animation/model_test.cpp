/*
 * Builds glTF models as text with their numbers in base64, imports them and checks bones, baked
 * meshes and drawn pixels. Arm supplies the model for all tests but the leaf one, whole, with
 * other primitives or damaged on purpose. MakeArm wraps it in a template whose animator has speed
 * 0, so the pose stays until a test advances it or moves a bone by hand. The import mirrors z:
 * what lies at 2 in the model is expected at -2 in the scene.
 */
#include "platform/animation/model/model.h"

#include "platform/animation/animator.h"
#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/core/text.h"
#include "platform/crypto/base64.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "stage.h"
#include "support/pixels.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// A red bar, 20 by 10 and 2 towards the viewer, whose right end follows an elbow at x = 10. "bend" turns the elbow by
/// a right angle in a second.
std::string Arm() {
    // Sine and cosine of 45 degrees. The last key, (0, 0, -half, -half), is the same right angle
    // about z as (0, 0, half, half), but its dot product with the first key is negative, so
    // blending has to flip one of them to go the short way.
    const float half = std::sqrt(0.5f);
    // The JSON below refers to these by index: positions, triangle indices, joints, weights,
    // inverse bind matrices, key times, key rotations. The third vertex has weights 1 and 1 for
    // the two bones, a half each once scaled to a sum of 1. The elbow's matrix, stored by columns,
    // undoes its rest position (10, 0, 1).
    const std::vector<std::vector<float>> arrays{
        {0, 0, 2, 20, 0, 2, 20, 10, 2, 0, 10, 2},
        {0, 1, 2, 2, 3, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0},
        {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -10, 0, -1, 1},
        {0, 1},
        {0, 0, 0, 1, 0, 0, -half, -half}};
    const std::pair<std::string_view, int> shapes[] = {{"VEC3", 4}, {"SCALAR", 6}, {"VEC4", 4}, {"VEC4", 4},
                                                       {"MAT4", 2}, {"SCALAR", 2}, {"VEC4", 2}};
    Bytes buffer;
    std::vector<std::string> accessors;
    for (size_t i = 0; i < arrays.size(); ++i) {
        // The offset is read before the array is appended, so it marks the array's start: 0, then
        // 48, then 72. Component type 5126 is a float in glTF, used here even for indices and
        // joints.
        accessors.push_back(
            fmt::format(R"({{"bufferView": 0, "byteOffset": {}, "componentType": 5126, "type": "{}", "count": {}}})",
                        buffer.size(), shapes[i].first, shapes[i].second));
        const auto* bytes = reinterpret_cast<const uint8_t*>(arrays[i].data());
        buffer.insert(buffer.end(), bytes, bytes + arrays[i].size() * sizeof(float));
    }
    // The first part goes through fmt, so its braces are doubled; the second is plain text that
    // continues the same JSON object.
    return fmt::format(R"({{"buffers": [{{"byteLength": {0}, "uri": "data:application/octet-stream;base64,{1}"}}],
                           "bufferViews": [{{"buffer": 0, "byteLength": {0}}}], "accessors": [{2}], )",
                       buffer.size(), ToBase64(buffer), Join(accessors, ",")) +
           R"("asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
        "nodes": [{"name": "shoulder", "children": [1]}, {"name": "elbow", "translation": [10, 0, 1]},
                  {"name": "skin", "mesh": 0, "skin": 0}],
        "skins": [{"joints": [0, 1], "inverseBindMatrices": 4}],
        "materials": [{"name": "red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
        "meshes": [{"primitives": [
            {"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1, "material": 0}]}],
        "animations": [{"name": "bend", "samplers": [{"input": 5, "output": 6}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}]})";
}

class Models : public PixelTest {
protected:
    // The files are written before the package is opened. The template puts the model's corner (0,
    // 0) at (20, 20) in the world.
    Ref<SceneObject> MakeArm() {
        content.Write("Assets/arm.gltf", Arm())
            .Write("Assets/arm.animator", R"({"states": [{"name": "wave", "clip": "@Assets/arm.gltf#bend"}]})")
            .Write("Assets/Arm.template", R"({"extends": "Assets/arm.gltf", "position": [20, 20, 0],
                "components": {"Animator": {"controller": "@Assets/arm.animator", "speed": 0}}})");
        return Instantiate(content.Open()->LoadAssetSync<SceneObject>("Assets/Arm.template")->AssetAs<SceneObject>());
    }

    TestPackage content{"Test"};
};

TEST_F(Models, BakeThePoseOfTheirOwnBones) {
    const auto arm = MakeArm();
    const auto skin = arm->GetComponentInChildren<SkinnedMeshRenderer>();
    arm->GetComponent<Animator>()->speed = 1;
    arm->GetComponent<Animator>()->Advance(0.5f);
    EXPECT_THAT(arm->Get("shoulder/elbow")->LocalEulerAngles(), IsAt(0, 0, 45));
    arm->GetComponent<Animator>()->Advance(0.5f);

    const auto baked = Make<Mesh>();
    skin->BakeMesh(baked);
    // The corner (20, 0) turns about the elbow at (10, 0) to (10, 10). For the shared corner the
    // shoulder says (20, 10) and the elbow (0, 10), so the mean is (10, 10). The arm's own
    // position is left out.
    EXPECT_THAT(baked->Data().positions,
                ElementsAre(IsAt(0, 0, -2), IsAt(10, 10, -2), IsAt(10, 10, -2), IsAt(0, 10, -2)));
    EXPECT_THAT(baked->Data().normals[0], IsAt(0, 0, -1));
    // The bounds are those of the straight arm, 20 by 10 from (20, 20), although the bent one ends
    // at x = 30.
    EXPECT_THAT(skin->WorldBounds().Min(), IsAt(20, 20, -2));
    EXPECT_THAT(skin->WorldBounds().Max(), IsAt(40, 30, -2));
}

TEST_F(Models, AreDrawnFromTheFrontInTheirPose) {
    AddPixelCamera();
    Atmosphere::Current().ambientLight = kWhite;
    const auto arm = MakeArm();
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 200);

    // At rest the elbow is at (10, 0, -1), so this moves it by 20. The lower right corner follows
    // wholly, to x = 40, the upper one by half, to x = 30, and the area becomes (40 + 30) / 2 * 10
    // = 350. The slanted edge needs the tolerance.
    arm->Get("shoulder/elbow")->SetLocalPosition({30, 0, -1});
    Shoot();
    EXPECT_THAT(PixelAt(52, 21), IsColor(kRed));
    EXPECT_NEAR(CountPixels(kRed), 350, 6);
}

TEST_F(Models, OfOneMeshAreEachDrawnInTheirOwnPoseOnEveryDisplay) {
    AddPixelCamera();
    Atmosphere::Current().ambientLight = kWhite;
    const auto arm = MakeArm();
    // Copied before the elbow is moved, so the other arm keeps the straight pose.
    const auto other = Instantiate(arm);
    other->SetPosition({20, 40, 0});
    arm->Get("shoulder/elbow")->SetLocalPosition({30, 0, -1});
    for (int display = 0; display < 2; ++display) {
        SCOPED_TRACE(display);
        Shoot();
        EXPECT_THAT(PixelAt(52, 21), IsColor(kRed));
        EXPECT_THAT(PixelAt(52, 41), IsColor(kBlack));
        EXPECT_THAT(PixelAt(38, 41), IsColor(kRed));
        EXPECT_NEAR(CountPixels(kRed), 350 + 200, 6);
        Display::Close();
        Display::Open({.offScreen = true});
    }
}

TEST_F(Models, PrimitivesWithTheSameAttributesShareTheirVertices) {
    const std::string primitive = R"({"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1)";
    // Normals of their own, here the positions read again, let them share.
    const std::string primitives =
        R"({"attributes": {"POSITION": 0, "NORMAL": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1})"
        R"(, {"attributes": {"POSITION": 0, "NORMAL": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1})"
        R"(, {"attributes": {"POSITION": 0, "NORMAL": 0, "WEIGHTS_0": 3, "JOINTS_0": 2}})"
        R"(, {"attributes": {"POSITION": 0, "NORMAL": 0, "JOINTS_0": 2}, "indices": 1})";
    content.Write("Assets/parts.gltf", Replace(Arm(), primitive + R"(, "material": 0})", primitives))
        .Write("Assets/Parts.template", R"({"extends": "Assets/parts.gltf"})");
    const auto parts =
        Instantiate(content.Open()->LoadAssetSync<SceneObject>("Assets/Parts.template")->AssetAs<SceneObject>());
    const MeshData& data = parts->GetComponentInChildren<SkinnedMeshRenderer>()->sharedMesh->Data();
    // The first three primitives share four vertices: neither the order of attributes nor missing
    // indices matter. The last has no weights and gets four of its own, numbered from 4.
    EXPECT_EQ(data.positions.size(), 8);
    // Mirroring z turns the winding round, so the last two corners of a triangle swap: 0, 1, 2
    // becomes 0, 2, 1. Without indices the vertices are taken in order, and the fourth, which
    // completes no triangle, is left over.
    EXPECT_THAT(data.submeshes, ElementsAre(ElementsAre(0, 2, 1, 2, 0, 3), ElementsAre(0, 2, 1, 2, 0, 3),
                                            ElementsAre(0, 2, 1), ElementsAre(4, 6, 5, 6, 4, 7)));
}

TEST_F(Models, SharedVerticesWithoutNormalsFaceEachPrimitivesOwnWay) {
    // One triangle, and the same corners wound the other way for its back, as a two-sided part is often written.
    const std::vector<float> numbers{0, 0, 0, 10, 0, 0, 0, 10, 0, 0, 1, 2, 0, 2, 1};
    const auto* bytes = reinterpret_cast<const uint8_t*>(numbers.data());
    const Bytes buffer(bytes, bytes + numbers.size() * sizeof(float));
    const auto accessor = [](int offset, std::string_view type, int count) {
        return fmt::format(R"({{"bufferView": 0, "byteOffset": {}, "componentType": 5126, "type": "{}", "count": {}}})",
                           offset, type, count);
    };
    content
        .Write("Assets/leaf.gltf",
               fmt::format(R"({{"buffers": [{{"byteLength": {0}, "uri": "data:application/octet-stream;base64,{1}"}}],
                   "bufferViews": [{{"buffer": 0, "byteLength": {0}}}], "accessors": [{2}, {3}, {4}],)",
                           buffer.size(), ToBase64(buffer), accessor(0, "VEC3", 3), accessor(36, "SCALAR", 3),
                           accessor(48, "SCALAR", 3)) +
                   R"("asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "leaf", "mesh": 0}],
                   "materials": [{"name": "front"}, {"name": "back"}],
                   "meshes": [{"name": "leaf", "primitives": [
                       {"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
                       {"attributes": {"POSITION": 0}, "indices": 2, "material": 1}]}]})")
        .Write("Assets/Leaf.template", R"({"extends": "Assets/leaf.gltf"})");
    const auto leaf =
        Instantiate(content.Open()->LoadAssetSync<SceneObject>("Assets/Leaf.template")->AssetAs<SceneObject>());
    const MeshData& data = leaf->GetComponentInChildren<MeshRenderer>()->GetMesh()->Data();
    ASSERT_EQ(data.submeshes.size(), 2);
    for (const std::vector<uint32_t>& corners : data.submeshes) {
        ASSERT_EQ(corners.size(), 3);
        const auto at = [&](int corner) { return data.positions.at(corners[corner]); };
        const Vec3 facing = glm::cross(at(1) - at(0), at(2) - at(0));
        // The two primitives name the same corners but face opposite ways. A normal averaged over
        // both would be zero and fail here, so each side needs vertices of its own.
        for (uint32_t corner : corners) EXPECT_GT(glm::dot(data.normals.at(corner), facing), 0);
    }
}

TEST(BrokenModels, AreRefusedByName) {
    struct NoOthers : AssetSource {
        Ref<Object> LoadAsset(std::string_view, const Class&) override { return {}; }
        std::optional<Bytes> ReadFile(std::string_view) override { return {}; }
    } source;
    // Valid JSON, nested 100,000 deep. The key "asset" comes back at the end so that its value
    // still follows. The views in damages point into this string, which has to outlive them.
    const std::string bottomless =
        R"("extras": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "asset")";
    // In order: more floats than the buffer's 368 bytes hold, an accessor that does not exist,
    // fewer joints than matrices, two bones that are each other's child, scalars as positions, a
    // path instead of inline data, deep nesting, and a key without quotes.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("count": 6)", R"("count": 6000)"},
        {R"("indices": 1)", R"("indices": 99)"},
        {R"("joints": [0, 1])", R"("joints": [0])"},
        {R"("translation")", R"("children": [0], "translation")"},
        {R"("POSITION": 0)", R"("POSITION": 5)"},
        {"data:application/octet-stream;base64,", "/etc/passwd#"},
        {R"("asset")", bottomless},
        {R"("asset")", "asset"}};
    for (const auto& [sound, damaged] : damages) {
        const std::string text = Replace(Arm(), sound, damaged);
        // The message has to name the file. The label is cut to 40 characters because one damage
        // holds 200,000 brackets.
        EXPECT_THAT(
            [&] {
                ImportAsset({"Assets/bad.gltf", AsBytes(text), source}, Class::Of<Model>());
            },
            ThrowsMessage<FormatError>(HasSubstr("Assets/bad.gltf")))
            << damaged.substr(0, 40);
    }
}

}  // namespace
