/*
 * Builds the meshes, materials, clips and controller of a model from the parsed file. `ReadMesh`
 * gathers a mesh's primitives into one set of vertex arrays, with a submesh for each, and makes a
 * skinned mesh if a node wears it with a skin. Positions, normals, bind poses and animation keys
 * are all mirrored in z here, and they must stay consistent with the node placements that
 * `ReadTree` mirrors. Parts take the unique names, and tracks the node paths, that the constructor
 * prepared.
 */
#include <numeric>

#include "platform/animation/model/gltf_file.h"

namespace Platform {
namespace {

using Property = ClipTrack::Property;

/// The format's colours are linear light; ours are what the screen shows.
Color ScreenColor(Vec4 linear) {
    // Negative values are cut off first, as a fractional power of them is undefined. The exponent
    // approximates the screen's curve, taking 0.5 to about 0.73; alpha is no light and stays as it
    // is.
    return Color::FromVec4(Vec4(glm::pow(glm::max(Vec3(linear), 0.f), Vec3(1 / 2.2f)), linear.a));
}

// Shares are scaled to add up to 1, so 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. If none is positive,
// the default stays and the vertex follows the bone in its first slot completely.
BoneWeights WeightsOf(Vec4 bones, Vec4 shares) {
    BoneWeights weights;
    for (int i = 0; i < 4; ++i) weights.bones[i] = static_cast<uint16_t>(Clamp(bones[i], 0, UINT16_MAX));
    shares = glm::max(shares, 0.f);
    if (const float sum = glm::dot(shares, Vec4(1)); sum > 0) weights.weights = shares / sum;
    return weights;
}

// Other paths, such as the "weights" of morph targets, give nothing, and `ReadClip` skips their
// channels.
std::optional<Property> PropertyOf(std::string_view path) {
    if (path == "translation") return Property::Position;
    if (path == "rotation") return Property::Rotation;
    if (path == "scale") return Property::Scale;
    return std::nullopt;
}

// Keys must come in order of time, though two may share a time. The key before is also what a
// rotation's sign is chosen against, so keys cannot be added in another order and sorted later.
void AddKey(ClipTrack& track, float time, Vec4 value) {
    if (!track.keys.empty() && time < track.keys.back().time)
        throw FormatError("the key at {} s is out of order", time);
    if (track.property == Property::Position) value = Vec4(Mirrored(Vec3(value)), 0);
    if (track.property == Property::Rotation) {
        // The file stores x, y, z, w, while the constructor takes w first. The track keeps the
        // file's order.
        const Quat turn = Mirrored(Quat(value.w, value.x, value.y, value.z));
        value = Vec4(turn.x, turn.y, turn.z, turn.w);
        // A quaternion and its negative are one rotation; the nearer of the two takes the short way round.
        if (!track.keys.empty()) value *= Sign(glm::dot(value, track.keys.back().value));
    }
    track.keys.push_back({time, value});
}

// Puts one state for each clip into a single layer, in the clips' order. Without clips the
// reference is empty, which `Model::Part` tests for.
Ref<AnimatorController> ControllerOf(const std::vector<Ref<AnimationClip>>& clips) {
    if (clips.empty()) return {};
    const auto controller = Make<AnimatorController>();
    auto& states = controller->layers.emplace_back().states;
    for (const Ref<AnimationClip>& clip : clips)
        states.push_back({.name = clip->name, .clip = clip, .loop = clip->loop});
    return controller;
}

}  // namespace

Ref<Model> GltfFile::ReadParts() const {
    const auto model = Make<Model>();
    for (int mesh = 0; mesh < std::ssize(gltf.meshes); ++mesh) model->meshes.push_back(ReadMesh(mesh));
    for (const auto& material : gltf.materials) model->materials.push_back(ReadMaterial(material));
    for (const auto& animation : gltf.animations) model->clips.push_back(ReadClip(animation));
    // The states refer to the finished clips, so this comes after them.
    model->controller = ControllerOf(model->clips);
    return model;
}

Ref<Mesh> GltfFile::ReadMesh(int index) const {
    MeshData data;
    // Each primitive appends its own submesh, and `RendererOf` lists materials in the same order.
    // A submesh left in here from the start would shift them against each other.
    data.submeshes.clear();
    std::vector<BoneWeights> weights;
    const std::vector<tinygltf::Primitive>& primitives = gltf.meshes[index].primitives;
    // A single primitive without normals is enough to have them worked out for the whole mesh.
    const bool hasNormals =
        std::ranges::all_of(primitives, [](const auto& primitive) { return primitive.attributes.contains("NORMAL"); });
    // Normals worked out from the faces would add up across the primitives that share a vertex.
    std::map<std::map<std::string, int>, size_t> firsts;
    for (const tinygltf::Primitive& primitive : primitives) AddPrimitive(primitive, data, weights, firsts, hasNormals);

    // The first node that wears this mesh with a skin decides its bind poses. Without such a node
    // the gathered weights are dropped.
    const auto wearer =
        std::ranges::find_if(gltf.nodes, [&](auto& node) { return node.mesh == index && node.skin >= 0; });
    Ref<Mesh> mesh;
    if (wearer == gltf.nodes.end()) {
        mesh = Make<Mesh>(std::move(data));
    } else {
        mesh = Make<SkinnedMesh>(std::move(data), std::move(weights), BindPoses(At(gltf.skins, wearer->skin)));
    }
    mesh->name = gltf.meshes[index].name;
    if (!hasNormals) mesh->RecalculateNormals();
    return mesh;
}

void GltfFile::AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data, std::vector<BoneWeights>& weights,
                            std::map<std::map<std::string, int>, size_t>& firsts, bool mayShare) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw FormatError("only triangle lists are supported");
    if (!primitive.attributes.contains("POSITION")) throw FormatError("a mesh has no positions");
    // The key maps attribute names to accessor indices, so two primitives that differ only in
    // their triangles find the same entry, and the second adds no vertices. Without sharing the
    // iterator is the map's end and must not be read, so `first` then comes from the data.
    const auto [known, isNew] =
        mayShare ? firsts.try_emplace(primitive.attributes, data.positions.size()) : std::pair(firsts.end(), true);
    const size_t first = mayShare ? known->second : data.positions.size();
    if (isNew) {
        const std::vector<Vec4> positions = Vectors(primitive.attributes.at("POSITION"));
        const size_t count = positions.size();
        // A missing attribute is filled with the fallback, which keeps all arrays as long as the
        // positions. The fallback also completes short elements: a colour of three numbers gets
        // its alpha of 1 from here.
        const auto attribute = [&](const std::string& name, Vec4 fallback) {
            if (!primitive.attributes.contains(name)) return std::vector(count, fallback);
            std::vector<Vec4> values = Vectors(primitive.attributes.at(name), fallback);
            if (values.size() != count) throw FormatError("{} is not as long as POSITION", name);
            return values;
        };
        // A model lasts as long as its scene, so its arrays hold no room to grow.
        const auto reserve = [count](auto& attribute) { attribute.reserve(attribute.size() + count); };
        reserve(data.positions), reserve(data.normals), reserve(data.uv), reserve(data.colors), reserve(weights);
        for (Vec3 position : positions) data.positions.push_back(Mirrored(position));
        for (Vec3 normal : attribute("NORMAL", Vec4(0))) data.normals.push_back(Mirrored(normal));
        // The format counts v from the top of the picture, ours from the bottom: 0.25 becomes
        // 0.75.
        for (Vec4 uv : attribute("TEXCOORD_0", Vec4(0))) data.uv.emplace_back(uv.x, 1 - uv.y);
        for (Vec4 color : attribute("COLOR_0", Vec4(1))) data.colors.push_back(ScreenColor(color));
        const auto bones = attribute("JOINTS_0", Vec4(0)), shares = attribute("WEIGHTS_0", Vec4(0));
        for (size_t vertex = 0; vertex < count; ++vertex) weights.push_back(WeightsOf(bones[vertex], shares[vertex]));
    }
    // The vertices of a primitive are the last ones added, unless it shares those of an earlier one.
    size_t end = data.positions.size();
    // The nearest start beyond `first` ends a shared range. With sets that start at 0, 100 and 250
    // among 300 vertices, a primitive that reuses the one at 100 ends at 250 and has 150 vertices.
    for (const auto& [attributes, other] : firsts) end = other > first ? std::min(end, other) : end;
    const size_t count = end - first;

    // A primitive without indices uses its vertices in order, three to a triangle.
    std::vector<double> corners(count);
    std::iota(corners.begin(), corners.end(), 0);
    if (primitive.indices >= 0) corners = Numbers(primitive.indices, 1);
    std::vector<uint32_t>& indices = data.submeshes.emplace_back();
    indices.reserve(corners.size() / 3 * 3);
    // Corners that make no whole triangle are left out: of 8, the last 2 are ignored. Adding to
    // the left side also keeps an empty list from wrapping below zero.
    for (size_t triangle = 0; triangle + 2 < corners.size(); triangle += 3) {
        // The format's triangles face the viewer who sees them anticlockwise.
        for (double corner : {corners[triangle], corners[triangle + 2], corners[triangle + 1]}) {
            // Corners count from the primitive's own first vertex, so they are checked against its
            // own count before `first` moves them into the shared arrays.
            if (corner < 0 || corner >= count) throw FormatError("a triangle has a corner beyond the vertices");
            indices.push_back(static_cast<uint32_t>(first + corner));
        }
    }
}

std::vector<Mat4> GltfFile::BindPoses(const tinygltf::Skin& skin) const {
    std::vector<Mat4> poses(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<double> numbers = Numbers(skin.inverseBindMatrices, 16);
    for (size_t next = 0; Mat4 & pose : poses) {
        // Both sides store matrices by column, so number 6 goes to column 1, row 2. `At` checks
        // that the accessor has a matrix for every joint; more than that are ignored.
        for (int i = 0; i < 16; ++i) pose[i / 4][i % 4] = static_cast<float>(At(numbers, next++));
        pose = Mirrored(pose);
    }
    return poses;
}

Ref<Material> GltfFile::ReadMaterial(const tinygltf::Material& source) const {
    const auto material = Make<Material>(Shader::Find(BuiltinShader::kLit));
    material->name = source.name;
    if (const auto& factor = source.pbrMetallicRoughness.baseColorFactor; factor.size() == 4) {
        material->SetMainColor(ScreenColor(Vec4(factor[0], factor[1], factor[2], factor[3])));
    }
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
        const tinygltf::Image& image = At(gltf.images, At(gltf.textures, index).source);
        const auto texture = Make<PixelTexture>();
        // A picture inside a buffer was left there by `KeepPicture` and gets its range checked by
        // `View`; any other one was copied into the image, still encoded.
        texture->Load(image.bufferView >= 0 ? View(image.bufferView) : ByteSpan(image.image));
        texture->wrap = TextureWrap::Repeat;
        material->SetMainTexture(texture);
    }
    if (source.doubleSided) material->SetInt("_Cull", static_cast<int>(FaceCulling::Off));
    return material;
}

Ref<AnimationClip> GltfFile::ReadClip(const tinygltf::Animation& animation) const {
    const auto clip = Make<AnimationClip>();
    clip->name = animation.name;
    // Only a boolean true counts. A number or a string under "loop" leaves the clip without a
    // loop.
    clip->loop = animation.extras.Has("loop") && animation.extras.Get("loop") == tinygltf::Value(true);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::optional<Property> property = PropertyOf(channel.target_path);
        // Channels for nodes outside the scene are skipped, since those have no path by which a
        // track could find them. The property is tested first, so a channel of another kind is
        // passed over before its target is looked up.
        if (!property || At(paths, channel.target_node).empty()) continue;

        const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
        ClipTrack& track = clip->tracks.emplace_back(ClipTrack{paths[channel.target_node], *property});
        // A spline's key lies between its two tangents. The smooth interpolation finds tangents of its own.
        const bool isSpline = sampler.interpolation == "CUBICSPLINE";
        if (isSpline) track.interpolation = Interpolation::Smooth;
        if (sampler.interpolation == "STEP") track.interpolation = Interpolation::Step;
        const std::vector<Vec4> values = Vectors(sampler.output);
        for (size_t key = 0; double time : Numbers(sampler.input, 1)) {
            // A spline has three values for each key, the middle one being the key itself, so key
            // 2 reads value 7. `At` catches an output that is shorter than its input.
            AddKey(track, static_cast<float>(time), At(values, isSpline ? 3 * key + 1 : key));
            ++key;
        }
    }
    // The length is taken from the keys, so it has to wait until all tracks are filled.
    clip->length = clip->LastTime();
    return clip;
}

}  // namespace Platform
