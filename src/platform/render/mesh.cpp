/*
 * Keeps a mesh's vertices and indices in memory, hands them to OpenGL ES when they are needed, and
 * draws them. `Edit` marks the data stale, and `Issue` uploads when `IsUploaded` says no, then
 * draws one sub-mesh. A pose fills a vertex buffer of its own but takes indices, offsets and
 * topology from its base. Each upload raises a counter, by which a pose notices that its base's
 * buffers were filled again.
 */
#include "platform/render/mesh.h"

#include <GLES3/gl3.h>

#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/render/display.h"
#include "platform/render/render_stats.h"

namespace Platform {
namespace {

constexpr GLuint kColorLocation = 3;

// The software driver keeps a frame's triangles until it is handed the frame, so a table full of fish had it hold up to
// 17 MB of them at once. A part of this many triangles is handed over as soon as it is drawn.
constexpr int64_t kTrianglesPerHandOver = 16384;

// The count runs on across all meshes and restarts from zero, dropping any excess: at 16380, a
// draw of 36 corners adds 12 triangles, and 16392 triggers the hand-over.
void CountTriangles(GLsizei corners, Topology topology) {
    static int64_t sinceHandOver = 0;
    sinceHandOver += topology == Topology::Lines ? corners / 2 : corners / 3;
    if (sinceHandOver < kTrianglesPerHandOver) return;
    sinceHandOver = 0;
    Display::HandOverWork();
}

/// Visits the attributes in the order of their locations in a shader.
template <class Data, class Visit>
void ForEachAttribute(Data& data, Visit visit) {
    // `Upload` numbers shader locations by counting these visits, so the order must match the
    // `layout(location)` lines of the vertex prelude, and colours must stay fourth for
    // `kColorLocation`.
    visit(data.positions), visit(data.normals), visit(data.tangents), visit(data.colors);
    visit(data.uv), visit(data.uv1), visit(data.uv2), visit(data.uv3);
}

void Validate(const MeshData& data, const std::string& name) {
    const size_t count = data.positions.size();
    ForEachAttribute(data, [&](const auto& attribute) {
        if (attribute.empty() || attribute.size() == count) return;
        throw StateError("The mesh \"{}\" has {} positions, but an attribute of {}", name, count, attribute.size());
    });
    for (const auto& submesh : data.submeshes) {
        // The largest index stands for all of them. `max` needs a non-empty range, so the test for
        // emptiness comes first.
        if (submesh.empty() || std::ranges::max(submesh) < count) continue;
        throw IndexError("The mesh \"{}\" has an index beyond its {} vertices", name, count);
    }
}

// Adds a unit square of four vertices to the first sub-mesh, which must exist. `normal` and `up`
// must be perpendicular unit vectors, or the square comes out skewed or collapsed.
void AddSquare(MeshData& data, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = glm::cross(normal, up);
    const auto first = static_cast<uint32_t>(data.positions.size());
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        data.positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        data.normals.push_back(normal);
        data.uv.push_back(corner);
    }
    // Two triangles share the diagonal from corner 0 to corner 2. For a second square `first` is
    // 4, which gives 4, 5, 6 and 6, 7, 4.
    for (uint32_t corner : {0, 1, 2, 2, 3, 0}) data.submeshes[0].push_back(first + corner);
}

}  // namespace

void MeshData::Clear() {
    ForEachAttribute(*this, [](auto& attribute) { attribute.clear(); });
    // The number of sub-meshes stays as it was, and so does the topology.
    for (auto& submesh : submeshes) submesh.clear();
}

const Ref<Mesh>& Mesh::Quad() {
    static Lasting<Ref<Mesh>> quad;
    if (!*quad) {
        *quad = Make<Mesh>();
        AddSquare((*quad)->Edit(), Vec3(0), -kForward, kUp);
    }
    return *quad;
}

const Ref<Mesh>& Mesh::Cube() {
    static Lasting<Ref<Mesh>> cube;
    if (!*cube) {
        *cube = Make<Mesh>();
        // Each face has four vertices of its own, 24 in all, because a shared corner could carry
        // only one normal. The top and bottom take `kForward` as their up, since the cross product
        // of `kUp` with itself is zero.
        for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            AddSquare((*cube)->Edit(), normal / 2.f, normal, normal.y == 0 ? kUp : kForward);
        }
    }
    return *cube;
}

Ref<Mesh> Mesh::PoseOf(const Ref<Mesh>& base) {
    auto pose = Make<Mesh>();
    // New data starts with one empty sub-mesh, but a pose has none of its own. `Submeshes` looks
    // only one step up, so `base` must hold its own indices.
    pose->data.submeshes.clear();
    pose->base = base;
    pose->name = base->name;
    return pose;
}

Ref<Mesh> Mesh::Copy() const {
    // Only the data in memory is copied; the copy starts stale and fills its own buffers when
    // first drawn.
    auto copy = Make<Mesh>(data);
    copy->base = base;
    copy->name = name;
    return copy;
}

MeshData& Mesh::Edit() {
    // Both marks are set at the call, not at the write. A change through a kept reference after a
    // draw would neither be uploaded nor move the bounds.
    isStale = true;
    bounds.reset();
    return data;
}

const Bounds& Mesh::GetBounds() const {
    if (bounds) return *bounds;
    // Starting at the first position keeps the origin out of the box unless a vertex lies there. A
    // mesh without positions gets an empty box at the origin.
    Vec3 min = data.positions.empty() ? Vec3(0) : data.positions[0];
    Vec3 max = min;
    for (const Vec3& position : data.positions) min = glm::min(min, position), max = glm::max(max, position);
    return bounds.emplace(Bounds::FromCorners(min, max));
}

Bounds Mesh::SubmeshBounds(int submesh) const {
    const auto& used = At(Submeshes(), submesh);
    Bounds box{used.empty() ? Vec3(0) : At(data.positions, used[0]), Vec3(0)};
    // Only vertices that the sub-mesh uses count, and for a pose these are its own positions under
    // the base's indices. Nothing is cached here.
    for (uint32_t index : used) box.Encapsulate(At(data.positions, index));
    return box;
}

void Mesh::RecalculateNormals() {
    Edit().normals.assign(data.positions.size(), Vec3(0));
    for (const auto& corners : Submeshes()) {
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const auto position = [&](size_t corner) { return At(data.positions, corners[i + corner]); };
            // The cross product is twice as long as the triangle's area, so adding it unnormalised
            // weights by area: legs of 1 and 1 add length 1, legs of 2 and 2 add length 4.
            const Vec3 normal = glm::cross(position(1) - position(0), position(2) - position(0));
            for (size_t corner = 0; corner < 3; ++corner) data.normals[corners[i + corner]] += normal;
        }
    }
    for (Vec3& normal : data.normals) {
        // A vertex without triangles, or whose normals cancel out, keeps a zero normal;
        // normalizing it would divide by zero.
        if (glm::length(normal) > 0) normal = glm::normalize(normal);
    }
}

void Mesh::Issue(int submesh) {
    const auto count = static_cast<GLsizei>(At(Submeshes(), submesh).size());
    if (count == 0) return;
    // A pose filled by `UploadPose` has no positions left in `data`, so its owner must upload it
    // again before drawing once it is out of date.
    if (!IsUploaded()) Upload(data);
    glBindVertexArray(layout.Name());
    // A disabled attribute array reads this constant instead. It belongs to the context and not to
    // the vertex array, so it is set before each such draw.
    if (!hasColors) glVertexAttrib4f(kColorLocation, 1, 1, 1, 1);
    const Mesh& shape = base ? *base : *this;
    glDrawElements(shape.data.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(shape.submeshOffsets[submesh]));
    ++RenderStats::Current().drawCalls;
    CountTriangles(count, shape.data.topology);
}

bool Mesh::IsUploaded() const {
    if (isStale || !layout) return false;
    // If the base was at upload 3 when the pose was linked and is now at 4, the pose must link
    // again, since the base's offsets may have moved.
    return !base || (base->IsUploaded() && base->uploads == baseUploads);
}

void Mesh::UploadPose(const MeshData& moved) {
    if (!base) throw StateError("The mesh \"{}\" is no pose", name);
    // This empties the pose's data before `moved` is read, so `moved` must not be that same data.
    Edit() = {};
    data.submeshes.clear();
    Upload(moved);
}

void Mesh::Upload(const MeshData& from) {
    Validate(from, name);
    if (base) {
        if (from.positions.size() != base->data.positions.size()) {
            throw StateError("The pose \"{}\" has {} positions, but its mesh {}", name, from.positions.size(),
                             base->VertexCount());
        }
        // The base goes first, because its upload binds its own vertex array and buffers, and the
        // pose needs its final offsets.
        if (!base->IsUploaded()) base->Upload(base->data);
    }
    glBindVertexArray(layout.Name());

    size_t size = 0;
    ForEachAttribute(from, [&](const auto& attribute) { size += std::span(attribute).size_bytes(); });
    // A pose moves every frame; writing into the store it has spares the driver a new one each time.
    const bool hasStore = base && vertices && storedVertexBytes == size;
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    if (!hasStore) glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
    storedVertexBytes = size;
    size_t offset = 0;
    GLuint next = 0;
    hasColors = false;
    ForEachAttribute(from, [&](const auto& attribute) {
        const GLuint location = next++;
        // A `Vec3` of 12 bytes gives 3. The shader reads positions as `vec4`, and OpenGL fills the
        // missing w with 1.
        constexpr GLint kFloats = sizeof attribute[0] / sizeof(float);
        attributeOffsets[location].reset();
        if (attribute.empty()) {
            // A pose draws what it does not move from its base's buffer.
            const std::optional<size_t> shared = base ? base->attributeOffsets[location] : std::nullopt;
            if (!shared) return glDisableVertexAttribArray(location);
            // The attribute pointer remembers whichever buffer is bound when it is set. The pose's
            // own buffer is bound again afterwards for the writes that follow.
            glBindBuffer(GL_ARRAY_BUFFER, base->vertices.Name());
            glVertexAttribPointer(location, kFloats, GL_FLOAT, false, 0, reinterpret_cast<const void*>(*shared));
            glEnableVertexAttribArray(location);
            glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
        } else {
            // Attributes lie one after another, not interleaved: with 100 vertices, positions
            // start at 0, normals at 1200 and, without tangents or colours, `uv` at 2400.
            glBufferSubData(GL_ARRAY_BUFFER, offset, std::span(attribute).size_bytes(), attribute.data());
            glVertexAttribPointer(location, kFloats, GL_FLOAT, false, 0, reinterpret_cast<const void*>(offset));
            glEnableVertexAttribArray(location);
            attributeOffsets[location] = offset;
            offset += std::span(attribute).size_bytes();
        }
        hasColors |= location == kColorLocation;
    });

    if (base) {
        // The vertex array records this binding too, so a draw needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, base->indices.Name());
        baseUploads = base->uploads;
    } else {
        // There is one entry more than sub-meshes: 6 and 3 indices give 0, 24 and 36, and the last
        // is the size of the whole buffer.
        submeshOffsets.assign(1, 0);
        for (const auto& submesh : from.submeshes) {
            submeshOffsets.push_back(submeshOffsets.back() + std::span(submesh).size_bytes());
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, submeshOffsets.back(), nullptr, GL_DYNAMIC_DRAW);
        for (size_t i = 0; i < from.submeshes.size(); ++i) {
            const std::span submesh(from.submeshes[i]);
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, submeshOffsets[i], submesh.size_bytes(), submesh.data());
        }
    }
    // Cleared only at the end, so an upload that throws leaves the mesh stale and the next draw
    // tries again.
    isStale = false;
    ++uploads;
    ++RenderStats::Current().meshUploads;
}

void Mesh::EndLife() {
    // One empty sub-mesh remains, so with the base gone, drawing sub-mesh 0 returns before it
    // touches the driver.
    Edit() = {};
    base = nullptr;
    for (GpuObject* object : {&layout, &vertices, &indices}) object->Release();
    GraphicsAsset::EndLife();
}

}  // namespace Platform
