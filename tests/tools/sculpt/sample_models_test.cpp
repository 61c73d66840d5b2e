/*
 * Draws the sample models into a small picture and checks them by counting pixels, and by reading
 * their meshes and poses directly. The fish must show, swim in a closed cycle and turn over when
 * they die. Their outline meshes must cover the same area with far fewer triangles, and the sphere
 * must be round with its normals pointing outwards. Models are shown one at a time in the middle
 * of the picture, so each has to be destroyed before the next is counted.
 */
#include "platform/animation/animator.h"
#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;

namespace {

class SampleModels : public PixelTest {
protected:
    SampleModels() : PixelTest(128, 128) { AddPixelCamera(); }

    // One unit is one pixel here, so 64, 64 is the middle of the picture, and a sphere of diameter
    // 1 at scale 100 has a radius of 50 pixels.
    static Ref<SceneObject> Show(const Ref<Package>& package, const std::string& location, float scale) {
        const auto model = Instantiate(package->LoadAssetSync<SceneObject>(location)->AssetAs<SceneObject>());
        model->SetLocalPosition({64, 64, 60});
        model->SetLocalScale(Vec3(scale));
        return model;
    }

    // The comma operator takes the picture first and counts afterwards. Whatever is not exactly
    // black counts as covered. The picture stays, so a CountPixels straight after this reads the
    // same one.
    int CoveredPixels() { return Shoot(), 128 * 128 - CountPixels(kBlack); }

    Logged logged;
};

TEST_F(SampleModels, EveryFishShowsSwimsAndDiesOnItsBack) {
    const auto package = OpenSamplePackage("FishPackage");
    for (const char* name : {"sardine", "clownfish", "pufferfish", "turtle", "shark", "golden_shark"}) {
        SCOPED_TRACE(name);
        const auto fish = Show(package, fmt::format("Assets/Fishes/Models/fish_{}.template", name), 100);
        EXPECT_GT(CoveredPixels(), 1000);
        EXPECT_EQ(CountPixels(kMagenta), 0);

        const auto animator = fish->GetComponent<Animator>();
        // Advances by a part of the current state's length, bakes the skinned mesh and returns the
        // vertex with the smallest x, which the test takes as the tail. The steps add up from call
        // to call.
        const auto poseAfter = [&](float strokes) {
            const auto pose = Make<Mesh>();
            animator->Advance(strokes * animator->CurrentState().length);
            fish->GetComponentInChildren<SkinnedMeshRenderer>()->BakeMesh(pose);
            return *std::ranges::min_element(pose->Data().positions, {}, [](Vec3 point) { return point.x; });
        };
        // These are the tail at 0.1, 0.4 and 0.7 of the cycle. Two later samples are summed
        // because one alone may happen to pass close to the first position.
        const Vec3 tail = poseAfter(0.1f), later = poseAfter(0.3f), latest = poseAfter(0.3f);
        EXPECT_GT(glm::distance(later, tail) + glm::distance(latest, tail), 0.02f);
        // 0.7 and 0.4 make 1.1, one full cycle after the first sample, so the tail must be back
        // where it was.
        EXPECT_LT(glm::distance(poseAfter(0.4f), tail), 0.001f);

        animator->Play("die");
        RunSeconds(1.1);
        // An upward axis with y below -0.9 is within about 26 degrees of pointing straight down.
        EXPECT_LT(fish->Get("spine0")->Up().y, -0.9f);
        DestroyNow(fish);
    }
    EXPECT_TRUE(logged.Errors().empty());
}

TEST_F(SampleModels, EveryFishHasAnOutlineOfItsShapeInAFractionOfItsTriangles) {
    // Draws plain white whatever the light, so that covered pixels can be counted by one colour.
    const auto flat =
        Make<Material>(Make<Shader>("@shader Test/Flat\n@fragment\nvoid main() { oColor = vec4(1.0); }\n"));
    const auto package = OpenSamplePackage("FishPackage");
    for (const char* name : {"sardine", "clownfish", "pufferfish", "turtle", "shark", "golden_shark"}) {
        SCOPED_TRACE(name);
        const auto fish = Show(package, fmt::format("Assets/Fishes/Models/fish_{}.template", name), 100);
        const auto renderer = fish->GetComponentInChildren<SkinnedMeshRenderer>();
        const MeshData shape = renderer->sharedMesh->Data();
        // Submesh 0 is the surface and submesh 1 the outline. This has to stop the test, since the
        // lines below index both.
        ASSERT_EQ(shape.submeshes.size(), 2);
        EXPECT_LT(shape.submeshes[1].size(), shape.submeshes[0].size() / 2);

        // A few small ones, where a thin part folds over, face away on the surface too.
        size_t turnedAway = 0;
        // Adding 2 to the corner, and not taking 2 from the size, keeps the unsigned arithmetic
        // right for an empty list.
        for (size_t corner = 0; corner + 2 < shape.submeshes[1].size(); corner += 3) {
            const auto at = [&](size_t offset) { return shape.positions[shape.submeshes[1][corner + offset]]; };
            const auto normal = [&](size_t offset) { return shape.normals[shape.submeshes[1][corner + offset]]; };
            // The cross product gives the side that the winding faces. A negative dot product with
            // the sum of the corners' normals means that the triangle faces against them.
            turnedAway += glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), normal(0) + normal(1) + normal(2)) < 0;
        }
        // Fewer than one triangle in fifty may be turned: 900 indices are 300 triangles, and the
        // limit is then 6.
        EXPECT_LT(turnedAway, shape.submeshes[1].size() / 3 / 50);

        // At rest, drawn from one submesh alone.
        renderer->SetSharedMaterial(flat);
        // Starts from a new copy of the whole shape each time, because the mesh left by the last
        // call has only one submesh.
        const auto covered = [&](int submesh) {
            renderer->sharedMesh = Make<Mesh>(shape);
            renderer->sharedMesh->Edit().submeshes = {shape.submeshes[submesh]};
            return Shoot(), CountPixels(kWhite);
        };
        const int surface = covered(0);
        EXPECT_GT(surface, 1000);
        EXPECT_NEAR(covered(1), surface, surface / 100);
        DestroyNow(fish);
    }
}

TEST_F(SampleModels, TheSphereIsRoundAndFacesOutwards) {
    // With white light from everywhere no part of the sphere is left black, which CoveredPixels
    // would take for background.
    Atmosphere::Current().ambientLight = kWhite;
    const auto sphere = Show(OpenSamplePackage("VaDodivur"), "Assets/Gallery/Shapes/sphere.glb", 100);
    // The disc has about 7854 pixels. The tolerance of 120 is a ring of less than half a pixel
    // around its edge.
    EXPECT_NEAR(CoveredPixels(), kPi * 50 * 50, 120);

    const Ref<Mesh> mesh = sphere->GetComponentInChildren<MeshRenderer>()->GetMesh();
    // Works on a copy, since recalculating replaces the stored normals, which are checked as well.
    const Ref<Mesh> byWinding = mesh->Copy();
    byWinding->RecalculateNormals();
    for (int vertex = 0; vertex < mesh->VertexCount(); ++vertex) {
        // The sphere is centred on its own origin, so a vertex's position is also its outward
        // direction. The stored normal must lie within about 8 degrees of it, while the one
        // derived from the winding need only not point inwards.
        const Vec3 outwards = Normalized(mesh->Data().positions[vertex]);
        ASSERT_GT(glm::dot(mesh->Data().normals[vertex], outwards), 0.99f);
        ASSERT_GE(glm::dot(byWinding->Data().normals[vertex], outwards), 0);
    }
}

}  // namespace
