/*
 * Checks the welding of close positions, the model of vertices and triangles, and the effects that
 * break up or bend a mesh. MeshOf and Add make a small object for an effect to run on. Shown reads
 * the mesh its holder has at that moment, which need not be the one it was given, so the tests can
 * compare it with the source after running frames.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "presentation/mesh/mesh_blow.h"
#include "presentation/mesh/mesh_fragmentization.h"
#include "presentation/mesh/mesh_vortex.h"
#include "presentation/mesh/mesh_wave.h"
#include "presentation/mesh/weld.h"
#include "support/frames.h"
#include "support/logged.h"

namespace MeshFx::Effects {
namespace {

using namespace Platform;
using Testing::RunFrames;

Ref<Mesh> MeshOf(std::vector<Vec3> positions, std::vector<Vec3> normals = {}) {
    Platform::MeshData data{std::move(positions), std::move(normals)};
    // Indices simply count up, so three positions in a row make a triangle and no index is shared.
    for (uint32_t index = 0; index < data.positions.size(); ++index) data.submeshes[0].push_back(index);
    return Make<Mesh>(std::move(data));
}

template <class Effect>
Ref<Effect> Add(const Ref<Mesh>& mesh) {
    const auto object = SceneObject::Create();
    object->AddComponent<MeshHolder>()->sharedMesh = mesh;
    return object->AddComponent<Effect>();
}

const Platform::MeshData& Shown(const Ref<Component>& effect) {
    return effect->GetComponent<MeshHolder>()->sharedMesh->Data();
}
size_t TrianglesLeft(const Ref<Component>& effect) { return Shown(effect).submeshes[0].size() / 3; }

TEST(Welding, GivesTheGroupsOfThePlainScan) {
    Random::Seed(7);
    // NaN and infinity are near nothing, not even themselves, as such differences are NaN; the two
    // 1e30 differ by 0. The groups therefore begin 0, 1, 2, 2.
    std::vector<Vec3> positions{Vec3(NAN), Vec3(INFINITY), Vec3(1e30f), Vec3(1e30f)};
    // Clouds a few weld distances wide, some of them across the borders of the grid.
    for (int count = 0; count < 2000; ++count) {
        // The radius of 3e-5 is three times the weld distance, the root of 1e-10, so the groups
        // depend on the order of the positions: the first match wins, not the nearest.
        positions.push_back(Vec3(Random::Range(-2, 3) * 1.25e-4f) + Random::InsideUnitSphere() * 3e-5f);
    }

    std::vector<Vec3> firsts;
    std::vector<uint32_t> expected;
    for (const Vec3& position : positions) {
        const auto near =
            std::ranges::find_if(firsts, [&](Vec3 first) { return SquaredLength(first - position) < 1e-10f; });
        // Without a match this is firsts.size(), the number the position gets when it is added
        // next. It is taken before push_back, which may leave near dangling.
        expected.push_back(static_cast<uint32_t>(near - firsts.begin()));
        if (near == firsts.end()) firsts.push_back(position);
    }
    EXPECT_EQ(Weld(positions), expected);
}

TEST(MeshModels, WeldACubeAndWriteTrianglesOnlyWhenTheirNumberChanges) {
    const auto mesh = Mesh::Cube()->Copy();
    MeshData model(mesh);
    ASSERT_EQ(model.Vertices.size(), 8u);
    EXPECT_EQ(model.Vertices[5]->Indexs.size(), 3u);
    for (const auto& vertex : model.Vertices) {
        for (const Triangle* triangle : vertex->Triangles)
            EXPECT_EQ(std::ranges::count(triangle->Corners(), vertex.get()), 1);
    }

    const auto moved = model.Triangles.front();
    model.RemoveAtTriangle(0);
    model.AddTriangle(moved);
    // The triangle is back, but now last. The count is 12 as before, so the mesh keeps its old
    // index order.
    model.ApplyData();
    EXPECT_EQ(mesh->Data().submeshes, Mesh::Cube()->Data().submeshes);

    model.RemoveTriangle(moved);
    model.ApplyData();
    EXPECT_EQ(mesh->Data().submeshes[0].size(), 33u);
    model.ApplyToOriginal();
    EXPECT_EQ(mesh->Data().submeshes, Mesh::Cube()->Data().submeshes);
}

TEST(MeshModels, CentreATriangleHalfwayFromItsThirdCornerToTheMiddleOfTheOthers) {
    const auto corners = {std::make_shared<Vertex>(), std::make_shared<Vertex>(), std::make_shared<Vertex>()};
    const Vec3 positions[] = {{0, 0, 0}, {2, 0, 0}, {0, 4, 0}};
    for (int i = 0; const auto& corner : corners) corner->Position = positions[i++];
    const Triangle triangle(corners.begin()[0], corners.begin()[1], corners.begin()[2], 0, 1, 2);
    // The middle of the first two corners is (1, 0, 0), and halfway from there to (0, 4, 0) is
    // (0.5, 2, 0). The plain average of the corners would be about (0.67, 1.33, 0).
    EXPECT_EQ(triangle.Center(), Vec3(0.5f, 2, 0));
    EXPECT_EQ(corners.begin()[2]->Triangles, std::vector<Triangle*>{const_cast<Triangle*>(&triangle)});
}

TEST(Fragmentation, BreaksAFewTrianglesAFramePausesAndReusesItsFragments) {
    const auto effect = Add<MeshFragmentization>(Mesh::Cube());
    effect->_isPlayOnStart = false;
    effect->FragHealth = 0.1f;
    effect->Play();
    RunFrames();
    // The cube has 12 triangles and loses 5 in this frame; the two frames after the pause take the
    // other 7.
    EXPECT_EQ(TrianglesLeft(effect), 7u);

    const auto fragment = effect->Node()->Child(0);
    const Vec3 start = fragment->Position();
    effect->Pause();
    RunFrames(20);
    EXPECT_EQ(fragment->Position(), start);

    effect->UnPause();
    RunFrames(2);
    EXPECT_NEAR(glm::distance(fragment->Position(), start), 0.04, 1e-5);
    EXPECT_EQ(TrianglesLeft(effect), 0u);
    EXPECT_FALSE(effect->IsPlaying());

    RunFrames(10);
    EXPECT_FALSE(fragment->IsActiveSelf());
    effect->Play();
    RunFrames(3);
    // One child for each of the 12 triangles is enough for both plays, since fragments that have
    // gone inactive are used again.
    EXPECT_EQ(effect->Node()->ChildCount(), 12);
    EXPECT_EQ(Mesh::Cube()->Data().submeshes[0].size(), 36u);
}

TEST(Fragmentation, TakesTheNearestPieceFirst) {
    const auto effect =
        Add<MeshFragmentization>(MeshOf({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {10, 0, 0}, {12, 0, 0}, {10, 4, 0}}));
    effect->FragPoint = {9, 0, 0};
    RunFrames();
    EXPECT_EQ(Shown(effect).submeshes[0], std::vector<uint32_t>({0, 1, 2}));
    // The fragment sits midway between the extents of its piece, x from 10 to 12 and y from 0 to
    // 4.
    EXPECT_EQ(effect->Node()->Child(0)->Position(), Vec3(11, 2, 0));
    RunFrames();
    EXPECT_EQ(TrianglesLeft(effect), 0u);
}

TEST(Deformations, MoveTheirVerticesAndRestoreThem) {
    const auto mesh = MeshOf({{0, 0, 0}, {2, 0, 0}, {0.4f, 0, 0}}, {{0, 0, 1}, {0, 0, -1}, {0, 0, -1}});
    const auto vortex = Add<MeshVortex>(mesh);
    const auto wave = Add<MeshWave>(mesh);
    const auto blow = Add<MeshBlow>(mesh);
    blow->WindPowerMinRate = 0.5f;
    RunFrames();

    // At distance 2 the pull is 0.02 / 2.02, about 0.0099, which leaves 1.9901, and the turn is
    // about 0.495. The vertex at 0.4 stays put.
    EXPECT_EQ(Shown(vortex).positions[2], Vec3(0.4f, 0, 0));
    EXPECT_NEAR(glm::length(Shown(vortex).positions[1]), 2 - 0.02 / 2.02, 1e-5);
    EXPECT_NEAR(AngleBetween(Shown(vortex).positions[1], kRight), 1 / 2.02, 1e-2);
    EXPECT_TRUE(vortex->Node()->Get("Vortex Center")->IsActiveSelf());
    EXPECT_NEAR(Shown(wave).positions[1].x, 2 + std::sin(0.02), 1e-6);
    // With WindPowerMinRate at 0.5 the push lies between 0.5 and 1. The vertex whose normal points
    // the other way is not moved.
    EXPECT_NEAR(Shown(blow).positions[0].z, 0.75, 0.25);
    EXPECT_EQ(Shown(blow).positions[1], Vec3(2, 0, 0));

    vortex->Stop(true);
    EXPECT_EQ(Shown(vortex).positions, mesh->Data().positions);
    RunFrames();
    EXPECT_TRUE(vortex->IsPlaying());
}

TEST(MeshEffects, SwitchASkinnedObjectsRenderersAndWarnWithoutAMesh) {
    const auto skinned = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = Mesh::Cube();
    const auto wave = skinned->Node()->AddComponent<MeshWave>();
    // The test adds no plain renderer itself; one is there beside the skinned one, disabled until
    // Play swaps the two.
    const auto plain = skinned->GetComponent<MeshRenderer>();
    EXPECT_TRUE(skinned->IsEnabled() && !plain->IsEnabled());
    wave->Play();
    EXPECT_TRUE(!skinned->IsEnabled() && plain->IsEnabled());
    wave->Stop(true);
    EXPECT_TRUE(skinned->IsEnabled() && !plain->IsEnabled());

    const Testing::Logged logged;
    Add<MeshWave>({})->Play();
    EXPECT_EQ(logged.Warnings(), std::vector<std::string>{"播放网格特效失败：丢失网格数据！"});
}

}  // namespace
}  // namespace MeshFx::Effects
