/*
 * Parses a glTF file from memory, in its text or binary form, and gives out its numbers from
 * checked ranges. The constructor runs the project's own JSON reader first, then the library's
 * parser, and then completes the model: primitives get a material, parts get unique names, and the
 * nodes of the scene get paths built from those names. Later reading goes through three layers:
 * `View` cuts a range of bytes out of a buffer, `Numbers` turns it into doubles, and `Vectors`
 * groups these by element.
 */
#include "platform/animation/model/gltf_file.h"

#include <cstring>
#include <limits>
#include <set>

#include "platform/json/json.h"

namespace Platform {
namespace {

// Roots have depth 0, so a chain of 101 nodes is accepted and one of 102 is refused.
constexpr int kMaxDepth = 100;

/// The JSON of a file. In the binary form it is the first chunk, whose length follows a header of 12 bytes.
std::string_view JsonPartOf(std::string_view file) {
    // The first chunk's length stands at byte 12 and its type at byte 16, so its text begins at
    // byte 20.
    constexpr size_t kLengthAt = 12, kTextAt = 20;
    if (!file.starts_with("glTF") || file.size() < kTextAt) return file;
    uint32_t length = 0;
    std::memcpy(&length, &file[kLengthAt], sizeof length);
    // `substr` cuts a length that runs past the end of the file down to what is there.
    return file.substr(kTextAt, length);
}

/// Pictures stay encoded, for the texture to decode.
bool KeepPicture(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // One that lies in a buffer is read from there later, once its range is checked.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

// Characters are replaced before names are compared, because "a/b" and "a:b" both become "a_b";
// the second of them, at index 1, ends as "a_b_1". An unnamed node at index 3 becomes "node3".
template <class Item>
void NameUniquely(std::vector<Item>& items, std::string_view kind) {
    std::set<std::string> taken;
    for (size_t index = 0; index < items.size(); ++index) {
        std::string& name = items[index].name;
        std::ranges::replace_if(
            name, [](char c) { return c == '/' || c == ':' || c == '@'; }, '_');
        if (name.empty()) name = fmt::format("{}{}", kind, index);
        while (!taken.insert(name).second) name += fmt::format("_{}", index);
    }
}

// The bytes are copied because a number may lie at an address that is not aligned for its type. A
// normalized integer is divided by its type's maximum, so a byte of 255 gives 1; the signed -128
// would give -1.008 and is held at -1.
template <class T>
double NumberAt(const unsigned char* bytes, bool normalized) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    if (!std::isfinite(static_cast<double>(number))) throw FormatError("a number is not finite");
    const bool isFraction = normalized && std::is_integral_v<T>;
    return isFraction ? std::max(static_cast<double>(number) / std::numeric_limits<T>::max(), -1.0) : number;
}

// The functions share one signature, so the caller picks one per accessor and not per number. A
// double holds each of these types exactly, up to the 32-bit indices.
auto NumberReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return &NumberAt<int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &NumberAt<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return &NumberAt<int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &NumberAt<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &NumberAt<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return &NumberAt<float>;
        default: throw FormatError("there is no number type {}", componentType);
    }
}

}  // namespace

GltfFile::GltfFile(const AssetFile& file) : location(file.path) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepPicture, nullptr);
    // Downloaded content must not reach the device's files.
    parser.SetFsCallbacks({});

    const std::string_view text = AsChars(file.bytes);
    // The library follows "extras" to any depth, and would overflow the stack where our reader refuses.
    ParseJson(JsonPartOf(text), location);
    const auto size = static_cast<unsigned>(text.size());
    std::string error, warning;
    const bool parses = text.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&gltf, &error, &warning, file.bytes.data(), size)
                            : parser.LoadASCIIFromString(&gltf, &error, &warning, text.data(), size, "");
    if (!parses) throw FormatError("{} is no glTF model: {}", location, error);

    // The order matters: the added material needs a name too, and paths are joined from the final
    // names.
    AddPlainMaterial();
    MakeNamesUnique();
    paths.resize(gltf.nodes.size());
    for (int root : RootNodes()) FindPaths(root, "", 0);
}

// All primitives without a material share one new entry. `plain` is fixed before the loop, so with
// two materials in the file it is index 2 throughout, and the repeated resize changes nothing
// after the first time.
void GltfFile::AddPlainMaterial() {
    const auto plain = static_cast<int>(gltf.materials.size());
    for (tinygltf::Mesh& mesh : gltf.meshes) {
        for (tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.material >= 0) continue;
            gltf.materials.resize(plain + 1);
            primitive.material = plain;
        }
    }
}

// Names are unique within each list only. A mesh and a material may share one, as `Model::Part`
// also goes by type.
void GltfFile::MakeNamesUnique() {
    NameUniquely(gltf.nodes, "node");
    NameUniquely(gltf.meshes, "mesh");
    NameUniquely(gltf.materials, "material");
    NameUniquely(gltf.animations, "clip");
}

// The default scene is negative when the file names none, and the first scene then stands in. A
// file without scenes has no roots.
std::vector<int> GltfFile::RootNodes() const {
    return gltf.scenes.empty() ? std::vector<int>() : At(gltf.scenes, std::max(gltf.defaultScene, 0)).nodes;
}

// Names are never empty by now, so a filled path marks a node that was reached before, through a
// second parent or a cycle. `NodeTree` relies on this check, as it recurses without one of its
// own.
void GltfFile::FindPaths(int node, const std::string& parentPath, int depth) {
    if (!At(paths, node).empty() || depth > kMaxDepth) throw FormatError("its nodes are no tree, or too deep");
    paths[node] = parentPath + gltf.nodes[node].name;
    for (int child : gltf.nodes[node].children) FindPaths(child, paths[node] + "/", depth + 1);
}

ByteSpan GltfFile::View(int index) const {
    const tinygltf::BufferView& view = At(gltf.bufferViews, index);
    const ByteSpan buffer = At(gltf.buffers, view.buffer).data;
    // The length is compared with what remains after the offset, because the sum of the two could
    // wrap round.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw FormatError("view {} lies outside its buffer", index);
    }
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<double> GltfFile::Numbers(int index, int width) const {
    const tinygltf::Accessor& accessor = At(gltf.accessors, index);
    if (accessor.sparse.isSparse) throw FormatError("accessor {} is sparse, which is not supported", index);
    if (tinygltf::GetNumComponentsInType(accessor.type) != width) throw FormatError("accessor {} is misshapen", index);

    const auto read = NumberReader(accessor.componentType);
    const ByteSpan bytes = View(accessor.bufferView);
    const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A stride of 0 means that elements are packed, so three floats advance by 12 bytes, while an
    // interleaved stride of 32 is kept. `View` has already checked the index used here.
    const size_t stride = std::max(gltf.bufferViews[accessor.bufferView].byteStride, size * width);
    // The count must not be 0, since `count - 1` would wrap. The last element needs no padding
    // after it: three elements of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes.
    const bool fits = accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                      accessor.byteOffset + (accessor.count - 1) * stride + size * width <= bytes.size();
    if (!fits) throw FormatError("accessor {} lies outside its view", index);

    std::vector<double> numbers;
    numbers.reserve(accessor.count * width);
    for (size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* first = bytes.data() + accessor.byteOffset + element * stride;
        for (int i = 0; i < width; ++i) numbers.push_back(read(first + i * size, accessor.normalized));
    }
    return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int accessor, Vec4 rest) const {
    // A 4x4 matrix has 16 numbers, which the clamp turns into 4, and `Numbers` then refuses the
    // mismatch.
    const int width = Clamp(tinygltf::GetNumComponentsInType(At(gltf.accessors, accessor).type), 1, 4);
    const std::vector<double> numbers = Numbers(accessor, width);
    std::vector<Vec4> vectors(numbers.size() / width, rest);
    // With a width of 3, number 4 becomes the y of vector 1, and each w keeps the value from
    // `rest`.
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][i % width] = static_cast<float>(numbers[i]);
    return vectors;
}

}  // namespace Platform
