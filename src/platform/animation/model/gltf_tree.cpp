/*
 * Writes the scene's nodes as a JSON template that refers to parts by location and holds no mesh
 * or material data itself. `ReadTree` starts at the roots and `NodeTree` recurses through the
 * children, which ends because the constructor has found the nodes to be a tree. The names used
 * here are those that `ReadParts` gives to the parts.
 */
#include "platform/animation/model/gltf_file.h"

namespace Platform {
namespace {

struct Placement {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
};

// A matrix is split into position, scale and rotation; separate values, where present, replace the
// results one by one.
Placement PlacementOf(const tinygltf::Node& node) {
    Placement placement;
    if (node.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        glm::mat3 axes(matrix);
        for (int axis = 0; axis < 3; ++axis) placement.scale[axis] = glm::length(axes[axis]);
        // A negative determinant means a reflection, which no rotation can express, so the x scale
        // takes the sign and the x axis is turned back below. A matrix that scales by -2, 1, 1
        // gives exactly that scale and no rotation.
        placement.scale.x *= Sign(glm::determinant(axes));
        for (int axis = 0; axis < 3; ++axis) axes[axis] = Normalized(axes[axis]) * Sign(placement.scale[axis]);
        placement.position = matrix[3];
        placement.rotation = glm::normalize(glm::quat_cast(axes));
    }
    if (const auto& t = node.translation; t.size() == 3) placement.position = Vec3(t[0], t[1], t[2]);
    if (const auto& r = node.rotation; r.size() == 4) placement.rotation = Quat(glm::dquat(r[3], r[0], r[1], r[2]));
    if (const auto& s = node.scale; s.size() == 3) placement.scale = Vec3(s[0], s[1], s[2]);
    // The scale stays as it is, because reversing z before and after a scale along the axes
    // cancels out.
    return {Mirrored(placement.position), Mirrored(placement.rotation), placement.scale};
}

JsonArray Triple(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

Json GltfFile::ReadTree() const {
    JsonObject root;
    // This matches `ControllerOf`, which makes a controller only if there are clips.
    if (!gltf.animations.empty()) {
        root["components"] = JsonObject{{"Animator", JsonObject{{"controller", PartLocation("")}}}};
    }
    JsonArray& children = root["children"].emplace_array();
    for (int node : RootNodes()) children.push_back(NodeTree(node));
    return root;
}

Json GltfFile::NodeTree(int index) const {
    const tinygltf::Node& node = gltf.nodes[index];
    const Placement placement = PlacementOf(node);
    JsonObject json{{"name", node.name},
                    {"position", Triple(placement.position)},
                    {"rotation", Triple(ToEuler(placement.rotation))},
                    {"scale", Triple(placement.scale)}};
    if (node.mesh >= 0) json["components"] = RendererOf(node);
    JsonArray& children = json["children"].emplace_array();
    for (int child : node.children) children.push_back(NodeTree(child));
    return json;
}

JsonObject GltfFile::RendererOf(const tinygltf::Node& node) const {
    const tinygltf::Mesh& mesh = At(gltf.meshes, node.mesh);
    JsonObject renderer;
    JsonArray& materials = renderer["materials"].emplace_array();
    for (const auto& primitive : mesh.primitives) {
        // One material for each primitive, in the order of the submeshes. The index is set even
        // where the file gave none, thanks to `AddPlainMaterial`.
        materials.emplace_back(PartLocation(At(gltf.materials, primitive.material).name));
    }
    if (node.skin < 0)
        return {{"MeshHolder", JsonObject{{"mesh", PartLocation(mesh.name)}}}, {"MeshRenderer", renderer}};

    renderer["mesh"] = PartLocation(mesh.name);
    JsonArray& bones = renderer["bones"].emplace_array();
    // The joints' order is kept, because vertex weights and bind poses refer to bones by their
    // position in it.
    for (int joint : At(gltf.skins, node.skin).joints) bones.emplace_back(At(paths, joint));
    return {{"SkinnedMeshRenderer", renderer}};
}

}  // namespace Platform
