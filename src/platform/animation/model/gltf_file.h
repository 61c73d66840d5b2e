#pragma once

#include <map>

#include <tiny_gltf.h>

#include "platform/animation/model/model.h"
#include "platform/animation/model/skinned_mesh.h"

namespace Platform {

/// A parsed glTF file, which must hold its buffers and pictures itself. Every index and range in it is checked before
/// use. What comes out is mirrored in z, from the format's right-handed space into ours.
class GltfFile {
public:
    /// Throws `FormatError`.
    explicit GltfFile(const AssetFile& file);

    /// The nodes, as a template whose components name the parts at the file's location.
    Json ReadTree() const;
    Ref<Model> ReadParts() const;

private:
    void AddPlainMaterial();
    /// Gives every node, mesh, material and clip a name that is its own and can stand in a path.
    void MakeNamesUnique();
    void FindPaths(int node, const std::string& parentPath, int depth);
    std::vector<int> RootNodes() const;

    ByteSpan View(int index) const;
    /// All of an accessor's numbers, which come `width` to an element.
    std::vector<double> Numbers(int accessor, int width) const;
    /// Its elements of up to four numbers; `rest` fills them up.
    std::vector<Vec4> Vectors(int accessor, Vec4 rest = Vec4(0)) const;

    std::string PartLocation(std::string_view part) const { return fmt::format("@{}#{}", location, part); }
    Json NodeTree(int index) const;
    JsonObject RendererOf(const tinygltf::Node& node) const;
    Ref<Mesh> ReadMesh(int index) const;
    /// Adds a submesh. Where they may share, primitives with the same attributes share their vertices: `firsts` holds
    /// where the vertices of each set of attributes begin in `data`.
    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data, std::vector<BoneWeights>& weights,
                      std::map<std::map<std::string, int>, size_t>& firsts, bool mayShare) const;
    std::vector<Mat4> BindPoses(const tinygltf::Skin& skin) const;
    Ref<Material> ReadMaterial(const tinygltf::Material& source) const;
    Ref<AnimationClip> ReadClip(const tinygltf::Animation& animation) const;

    std::string location;
    tinygltf::Model gltf;
    std::vector<std::string> paths;  ///< Of each node, from the model's root; empty for one outside the scene.
};

/// The mirror in z, for a point or a direction, a quaternion and a matrix.
inline Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }
inline Quat Mirrored(Quat q) { return {q.w, -q.x, -q.y, q.z}; }
inline Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose({}, {}, {1, 1, -1});
    return mirror * matrix * mirror;
}

}  // namespace Platform
