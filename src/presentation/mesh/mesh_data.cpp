/*
 * Builds an editable model of a mesh, in which mesh vertices that weld together become one vertex,
 * and writes changes back. The constructor groups the positions, makes one vertex per group and
 * then the triangles between them. Signer leads from a mesh index to its welded vertex, and both
 * ApplyData and ReadData go through it to carry positions out and in. Triangles can be added or
 * removed in between; the original positions and indices are kept to undo that.
 */
#include "presentation/mesh/mesh_data.h"

#include "presentation/mesh/weld.h"

namespace MeshFx::Effects {

using Platform::At;

namespace {

size_t TriangleCount(const std::vector<std::vector<uint32_t>>& submeshes) {
    size_t count = 0;
    // Divided for each submesh, as leftover indices do not carry over: lists of 4 and 5 indices
    // give 1 + 1 = 2 triangles, not 9 / 3 = 3.
    for (const std::vector<uint32_t>& indices : submeshes) count += indices.size() / 3;
    return count;
}

template <class T>
T AttributeAt(const std::vector<T>& attribute, size_t index) {
    // Normals or UVs may be missing or fewer than the positions; a default value then takes their
    // place.
    return index < attribute.size() ? attribute[index] : T();
}

}  // namespace

// The vertices lie in one block, and each knows how many indices and triangles it will have: a large mesh is then
// read nearly as fast, for each vertex, as a small one.
MeshData::MeshData(Platform::Ref<Platform::Mesh> source)
    : mesh(std::move(source)), originalPositions(mesh->Data().positions), originalIndices(mesh->Data().submeshes) {
    const std::vector<uint32_t> groups = Weld(originalPositions);
    const size_t groupCount = groups.empty() ? 0 : std::ranges::max(groups) + 1;
    std::vector<uint32_t> members(groupCount), corners(groupCount);
    for (uint32_t group : groups) ++members[group];
    for (const std::vector<uint32_t>& indices : originalIndices) {
        for (uint32_t index : indices) {
            if (index < groups.size()) ++corners[groups[index]];
        }
    }

    const std::shared_ptr<Vertex[]> block = std::make_shared<Vertex[]>(groupCount);
    Vertices.reserve(groupCount);
    Signer.reserve(groups.size());
    for (uint32_t index = 0; index < groups.size(); ++index) {
        const uint32_t group = groups[index];
        // Group numbers have to appear in rising order, each new one equal to the number of
        // vertices made so far. With groups 0, 1, 0, 2, indices 0, 1 and 3 make vertices and index
        // 2 joins vertex 0, whose normal and UV stay those of index 0.
        if (group == Vertices.size()) {
            // Shares ownership of the whole block, so a single vertex kept elsewhere keeps all of
            // them in memory.
            Vertex& vertex = *Vertices.emplace_back(block, &block[group]);
            vertex.Position = originalPositions[index];
            vertex.Normal = AttributeAt(mesh->Data().normals, index);
            vertex.UV = AttributeAt(mesh->Data().uv, index);
            vertex.Indexs.reserve(members[group]);
            vertex.Triangles.reserve(corners[group]);
        }
        Signer.emplace_back(Vertices[group])->Indexs.push_back(index);
    }
    BuildTriangles();
}

// What goes with the model needs no unlinking one by one.
MeshData::~MeshData() {
    for (const std::shared_ptr<Vertex>& vertex : Vertices) vertex->Triangles.clear();
}

namespace {

/// Triangles made together, in one piece of memory, which lasts while any of them is shared.
class TriangleBlock {
public:
    // Reserves raw memory only; count tells how many triangles have been built, and the destructor
    // destroys just those.
    explicit TriangleBlock(size_t capacity) : triangles(Allocator().allocate(capacity)), capacity(capacity) {}
    TriangleBlock(const TriangleBlock&) = delete;
    ~TriangleBlock() {
        std::destroy_n(triangles, count);
        Allocator().deallocate(triangles, capacity);
    }

    // The caller must not add more than capacity; BuildTriangles sizes the block with
    // TriangleCount, which agrees with its loop in leaving out incomplete triangles.
    Triangle* Add(std::shared_ptr<Vertex> a, std::shared_ptr<Vertex> b, std::shared_ptr<Vertex> c,
                  std::array<uint32_t, 3> indices, size_t submesh) {
        Triangle* made = std::construct_at(triangles + count, std::move(a), std::move(b), std::move(c), indices[0],
                                           indices[1], indices[2], submesh);
        ++count;
        return made;
    }

private:
    using Allocator = std::allocator<Triangle>;

    Triangle* triangles;
    size_t capacity;
    size_t count = 0;
};

}  // namespace

void MeshData::BuildTriangles() {
    const size_t count = TriangleCount(originalIndices);
    const auto block = std::make_shared<TriangleBlock>(count);
    Triangles.reserve(count);
    for (size_t submesh = 0; submesh < originalIndices.size(); ++submesh) {
        const std::vector<uint32_t>& indices = originalIndices[submesh];
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const std::array<uint32_t, 3> corners{indices[first], indices[first + 1], indices[first + 2]};
            Triangle* made =
                block->Add(At(Signer, corners[0]), At(Signer, corners[1]), At(Signer, corners[2]), corners, submesh);
            Triangles.emplace_back(block, made);
        }
    }
}

void MeshData::ApplyData() {
    Platform::MeshData& target = mesh->Edit();
    target.positions.resize(Signer.size());
    for (size_t index = 0; index < Signer.size(); ++index) target.positions[index] = Signer[index]->Position;

    // Equal numbers are taken as unchanged triangles, so replacing one with another leaves the
    // mesh's indices as they are.
    if (Triangles.size() == TriangleCount(target.submeshes)) return;
    // The lists are emptied but stay in place, since triangle->submesh picks one by its position.
    for (std::vector<uint32_t>& indices : target.submeshes) indices.clear();
    for (const std::shared_ptr<Triangle>& triangle : Triangles) {
        std::vector<uint32_t>& indices = At(target.submeshes, triangle->submesh);
        indices.insert(indices.end(), {triangle->Vertex1Index, triangle->Vertex2Index, triangle->Vertex3Index});
    }
}

// Only the mesh goes back; the model's vertices keep their last positions until ReadData.
void MeshData::ApplyToOriginal() {
    Platform::MeshData& target = mesh->Edit();
    target.positions = originalPositions;
    target.submeshes = originalIndices;
}

void MeshData::ReadData() {
    for (size_t index = 0; index < Signer.size(); ++index) Signer[index]->Position = At(mesh->Data().positions, index);
    if (Triangles.size() == TriangleCount(originalIndices)) return;
    ClearTriangles();
    BuildTriangles();
}

void MeshData::ClearTriangles() {
    // The exchange empties the member at once, and the temporary keeps the triangles alive while
    // they are unlinked.
    for (const std::shared_ptr<Triangle>& triangle : std::exchange(Triangles, {})) triangle->BrokenLinkVertex();
}

void MeshData::AddTriangle(std::shared_ptr<Triangle> triangle) {
    triangle->LinkVertex();
    Triangles.push_back(std::move(triangle));
}

void MeshData::AddTriangles(const TriangleList& triangles) {
    // Works on a copy, because the list passed in may be Triangles itself, which AddTriangle grows
    // during the loop.
    for (const std::shared_ptr<Triangle>& triangle : TriangleList(triangles)) AddTriangle(triangle);
}

void MeshData::RemoveTriangle(const std::shared_ptr<Triangle>& triangle) {
    triangle->BrokenLinkVertex();
    if (const auto found = std::ranges::find(Triangles, triangle); found != Triangles.end()) Triangles.erase(found);
}

void MeshData::RemoveAtTriangle(int index) {
    At(Triangles, index)->BrokenLinkVertex();
    Triangles.erase(Triangles.begin() + index);
}

}  // namespace MeshFx::Effects
