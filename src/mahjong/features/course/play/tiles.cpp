/*
 * Turns tile ids into visible tiles. BaodianTileTrunk splits a list of ids and opens an MjModelUI
 * in each slot that needs one, and MjModelUI takes its mesh from MjMeshManager, which looks in the
 * preloaded window. A tile may arrive late, so the row numbers its fillings to tell old requests
 * from new ones.
 */
#include "mahjong/features/course/play/tiles.h"

#include "framework/ui/lua_ui_base.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/features/course/course_names.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/render/mesh_renderer.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

Ref<Mesh> MjMeshManager::GetMjMesh(int32_t tileId) {
    // Looked up each time, since a visit to the fishing game destroys the window and unloads what it holds.
    const auto holder = UIManager::GetDotDestroyObject("HallPreLoad")->Get("mjPreload")->GetComponent<LuaUIBase>();
    // Ids count from 1, so tile 1 is entry 0. An empty entry gives no mesh.
    const auto tile = At(holder->preload, tileId - 1).As<SceneObject>();
    return tile ? tile->Child(0)->GetComponent<MeshHolder>()->sharedMesh : nullptr;
}

void MjModelUI::Init(int32_t tileId) {
    CardObject->GetComponent<MeshHolder>()->sharedMesh = MjMeshManager::GetMjMesh(tileId);
}

void BaodianTileTrunk::Init(std::string_view tiles) {
    Clear();
    const auto ids = Split(tiles, ',');
    for (int slot = 0; slot < std::min<int>(int(ids.size()), Node()->ChildCount()); ++slot) {
        // For "3,x,5" slot 0 gets tile 3, slot 1 stays empty and slot 2 gets tile 5.
        const int32_t id = TryParse<int32_t>(ids[slot]).value_or(0);
        if (id <= 0) continue;
        OpenInto(Node()->Child(slot), UINameConst::MjModelUI,
                 [self = Ref(this), wanted = filling, id](const Ref<UIBase>& tile) {
                     // If the row was cleared or refilled since the request, the numbers differ,
                     // and the tile is destroyed instead of joining the newer row.
                     self->filling == wanted ? tile.As<MjModelUI>()->Init(id) : tile->DestroyUI();
                 });
    }
}

void BaodianTileTrunk::Clear() {
    ++filling;
    for (const Ref<SceneObject>& slot : Node()->Children()) EmptyHolder(slot);
}

}  // namespace Halmora
