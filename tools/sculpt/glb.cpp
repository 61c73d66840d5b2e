/*
 * Writes a figure and its motions as one binary glTF file. Writer builds the JSON, and on the way
 * Store appends numbers to one shared buffer and describes them in shared lists of views and
 * accessors, whose indices go into the JSON. Those lists and the buffer's length can therefore be
 * added only once the mesh, the skin and the animations are stored, and Frame then joins both
 * halves. Because z is mirrored, positions, normals, turns and the order of the triangles' corners
 * have to change together. A Writer is good for one call of Write, as its lists keep growing.
 */
#include "sculpt/glb.h"

#include <bit>

using namespace Platform;

namespace Sculpt {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are written as they lie in memory");

constexpr int kUint16 = 5123, kUint32 = 5125, kFloat = 5126;

/// Into the format's right-handed space.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }
// Mirroring across z keeps a turn's angle but reverses its axis in x and y. The format wants x, y,
// z, w in this order.
Vec4 MirroredTurn(Quat q) { return {-q.x, -q.y, q.z, q.w}; }

JsonArray Triple(Vec3 v) { return {v.x, v.y, v.z}; }

template <class T>
void Append(Bytes& bytes, const T& value) {
    // The value goes out exactly as it lies in memory, so a converter must return a type with the
    // format's layout and no padding.
    const auto* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

void AppendChunk(Bytes& file, std::string_view tag, ByteSpan content) {
    Append(file, static_cast<uint32_t>(content.size()));
    file.insert(file.end(), tag.begin(), tag.end());
    file.insert(file.end(), content.begin(), content.end());
}

class Writer {
public:
    explicit Writer(const Figure& figure) : figure(figure) {}

    Bytes Write(const std::vector<Motion>& motions) {
        JsonObject gltf{{"asset", JsonObject{{"version", "2.0"}}}, {"scene", 0}};
        gltf["meshes"].emplace_array().push_back(MeshJson());
        gltf["nodes"] = Nodes();
        // One element, the index of the body's node, which follows those of the bones.
        JsonArray roots(1, figure.bones.size());
        if (!figure.bones.empty()) {
            // The first bone is the only one without a parent; the others are reached through it.
            roots.push_back(0);
            gltf["skins"].emplace_array().push_back(Skin());
            JsonArray& animations = gltf["animations"].emplace_array();
            for (const Motion& motion : motions) animations.push_back(Animation(motion));
        }
        gltf["scenes"].emplace_array().push_back(JsonObject{{"nodes", roots}});
        gltf["accessors"] = accessors;
        gltf["bufferViews"] = views;
        gltf["buffers"].emplace_array().push_back(JsonObject{{"byteLength", buffer.size()}});
        return Frame(WriteJson(gltf));
    }

private:
    /// Stores the converted items, and gives the index of their accessor.
    template <class Items, class Convert = std::identity>
    size_t Store(const Items& items, std::string_view type, int numbers, Convert convert = {}) {
        const size_t offset = buffer.size();
        for (const auto& item : items) Append(buffer, convert(item));
        // The accessor refers to its view by the index that the view gets when it is added just
        // below.
        accessors.push_back(JsonObject{
            {"bufferView", views.size()}, {"type", type}, {"componentType", numbers}, {"count", items.size()}});
        views.push_back(JsonObject{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", buffer.size() - offset}});
        return accessors.size() - 1;
    }

    /// The format wants the range of positions and of times.
    void SetLastRange(JsonArray min, JsonArray max) {
        // This changes the newest accessor, so it has to be called before anything else is stored.
        accessors.back().get_object()["min"] = std::move(min);
        accessors.back().get_object()["max"] = std::move(max);
    }

    JsonObject MeshJson() {
        const MeshData& mesh = figure.mesh;
        JsonObject attributes{{"POSITION", Store(mesh.positions, "VEC3", kFloat, Mirrored)}};
        Vec3 min(INFINITY), max(-INFINITY);
        // The range is that of the mirrored points: z from -1 to 3 becomes -3 to 1, so the ends
        // change places.
        for (Vec3 point : mesh.positions) min = glm::min(min, Mirrored(point)), max = glm::max(max, Mirrored(point));
        SetLastRange(Triple(min), Triple(max));

        // The format's vertex colours are linear. The power approximates the conversion from sRGB:
        // 0.5 becomes about 0.22.
        const auto linear = [](Color color) { return glm::pow(Vec3(color.ToVec4()), Vec3(2.2f)); };
        attributes["NORMAL"] = Store(mesh.normals, "VEC3", kFloat, Mirrored);
        attributes["COLOR_0"] = Store(mesh.colors, "VEC3", kFloat, linear);
        // The format counts v from the top of a picture.
        attributes["TEXCOORD_0"] = Store(mesh.uv, "VEC2", kFloat, [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); });
        if (!figure.bones.empty()) {
            attributes["JOINTS_0"] = Store(figure.weights, "VEC4", kUint16, std::mem_fn(&BoneWeights::bones));
            attributes["WEIGHTS_0"] = Store(figure.weights, "VEC4", kFloat, std::mem_fn(&BoneWeights::weights));
        }

        JsonObject json{{"name", "body"}};
        JsonArray& primitives = json["primitives"].emplace_array();
        for (const std::vector<uint32_t>& submesh : mesh.submeshes) {
            // Read backwards, clockwise triangles become the format's anticlockwise ones.
            const std::vector<uint32_t> corners(submesh.rbegin(), submesh.rend());
            // The submeshes share the accessors of the vertices and differ in their indices alone.
            primitives.push_back(
                JsonObject{{"attributes", attributes}, {"indices", Store(corners, "SCALAR", kUint32)}});
        }
        return json;
    }

    /// The bones, each at its own index, and then the body.
    JsonArray Nodes() const {
        JsonArray nodes;
        for (const Bone& bone : figure.bones) {
            Vec3 offset = bone.position;
            if (bone.parent >= 0) {
                // A node's translation is relative to its parent. As no bone is turned at rest,
                // the difference of the positions is enough.
                offset -= figure.bones[bone.parent].position;
                JsonObject& parent = nodes[bone.parent].get_object();
                // emplace leaves an array that is already there as it is, so further children are
                // added to it. The size of the list is the index this bone is about to get; its
                // parent must already be in the list.
                parent.emplace("children", JsonArray()).first->value().get_array().push_back(nodes.size());
            }
            nodes.push_back(JsonObject{{"name", bone.name}, {"translation", Triple(Mirrored(offset))}});
        }
        JsonObject body{{"name", "body"}, {"mesh", 0}};
        if (!figure.bones.empty()) body["skin"] = 0;
        nodes.push_back(body);
        return nodes;
    }

    JsonObject Skin() {
        JsonArray joints;
        while (joints.size() < figure.bones.size()) joints.push_back(joints.size());
        // The inverse of a bone that is only moved is the opposite move.
        const auto bindPose = [](const Bone& bone) { return Compose(-Mirrored(bone.position), {}, Vec3(1)); };
        return {{"joints", joints}, {"inverseBindMatrices", Store(figure.bones, "MAT4", kFloat, bindPose)}};
    }

    JsonObject Animation(const Motion& motion) {
        const size_t times = Store(motion.times, "SCALAR", kFloat);
        // There must be at least one time; the first and last are the range because the times
        // rise.
        SetLastRange(JsonArray(1, motion.times.front()), JsonArray(1, motion.times.back()));
        JsonArray samplers, channels;
        for (size_t bone = 0; bone < motion.turns.size(); ++bone) {
            const size_t turns = Store(motion.turns[bone], "VEC4", kFloat, MirroredTurn);
            samplers.push_back(JsonObject{{"input", times}, {"output", turns}});
            // The bone's number serves as sampler and as node, which holds because Nodes puts the
            // bones first and in order.
            channels.push_back(
                JsonObject{{"sampler", bone}, {"target", JsonObject{{"node", bone}, {"path", "rotation"}}}});
        }
        return {{"name", motion.name},
                {"samplers", samplers},
                {"channels", channels},
                {"extras", JsonObject{{"loop", motion.loop}}}};
    }

    Bytes Frame(std::string json) const {
        // The file's header takes 12 bytes and those of the two chunks 8 each.
        constexpr uint32_t kVersion = 2, kHeadersSize = 28;
        // Chunks must fill whole groups of four bytes: 13 characters become 16, and 16 stay 16.
        // The padding comes first because the lengths below include it.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        Bytes file{'g', 'l', 'T', 'F'};
        Append(file, kVersion);
        Append(file, static_cast<uint32_t>(kHeadersSize + json.size() + buffer.size()));
        AppendChunk(file, "JSON", AsBytes(json));
        // The length of 4 takes in the literal's closing zero, which the tag needs as its fourth
        // byte. The buffer needs no padding, since each item stored in it takes a multiple of four
        // bytes.
        AppendChunk(file, {"BIN", 4}, buffer);
        return file;
    }

    const Figure& figure;
    Bytes buffer;
    JsonArray views;
    JsonArray accessors;
};

}  // namespace

Bytes WriteGlb(const Figure& figure, const std::vector<Motion>& motions) { return Writer(figure).Write(motions); }

}  // namespace Sculpt
