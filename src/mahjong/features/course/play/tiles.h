#pragma once

#include "mahjong/features/course/course_window.h"
#include "platform/render/mesh.h"

namespace Halmora {

/// The tiles' meshes. They come with the persistent window "HallPreLoad", which the scripts open.
struct MjMeshManager {
    /// None for an id in a gap between the suits. Throws for one beyond the last tile.
    static Ref<Platform::Mesh> GetMjMesh(int32_t tileId);
};

/// One tile.
class MjModelUI : public CourseWindow {
public:
    void Init(int32_t tileId);

    Ref<SceneObject> CardObject;  ///< Has the mesh.
};

/// A row of tiles. Its children are the slots.
class BaodianTileTrunk : public Platform::Component {
public:
    /// The ids are separated by commas. One that is no number above 0 leaves its slot empty, and those that find no
    /// slot are left out.
    void Init(std::string_view tiles);
    void Clear();

private:
    uint32_t filling = 0;  ///< Tells a tile that arrives late that the row has moved on.
};

}  // namespace Halmora
