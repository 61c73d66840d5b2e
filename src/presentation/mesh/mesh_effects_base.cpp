/*
 * Runs the life of a mesh effect and leaves the deformation itself to three hooks. OnCreate finds
 * or bakes the mesh and builds the model from it. Play refreshes that model and begins the effect,
 * OnUpdate lets the effect change it and then writes it to the mesh, and Stop ends the effect and
 * can restore the original shape.
 */
#include "presentation/mesh/mesh_effects_base.h"

#include "platform/core/log.h"

namespace MeshFx::Effects {

using namespace Platform;

void MeshEffectsBase::OnCreate() {
    _skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>();
    const auto holder = Node()->GetOrAddComponent<MeshHolder>();
    _meshRenderer = Node()->GetOrAddComponent<MeshRenderer>();

    if (!_skinnedMeshRenderer) {
        if (holder->sharedMesh) _mesh = holder->OwnMesh();
    } else {
        if (_skinnedMeshRenderer->sharedMesh) {
            _mesh = Make<Mesh>();
            _skinnedMeshRenderer->BakeMesh(_mesh);
            holder->SetOwnMesh(_mesh);
        }
        _meshRenderer->SetSharedMaterials(_skinnedMeshRenderer->SharedMaterials());
    }
    _materials = _meshRenderer->SharedMaterials();
    _meshRenderer->SetEnabled(!_skinnedMeshRenderer);
    // With no mesh there is no model, and Play then only warns.
    if (_mesh) _data.emplace(_mesh);
}

void MeshEffectsBase::OnStart() {
    if (_isPlayOnStart) Play();
}

void MeshEffectsBase::OnUpdate() {
    if (_isPlayOnStart) Play();
    if (!isPlaying || isPaused) return;
    OnUpdateEffect(*_data);
    _data->ApplyData();
}

void MeshEffectsBase::Play() {
    if (isPlaying) return;
    if (!_mesh || !_data) return Log::Warning("播放网格特效失败：丢失网格数据！");

    ShowSkinned(false);
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->BakeMesh(_mesh);
    // Has to follow the bake, so that the effect on a skinned object starts from the current pose
    // and not from the last one baked.
    _data->ReadData();
    isPlaying = true;
    isPaused = false;
    OnBeginEffect(*_data);
}

void MeshEffectsBase::Stop(bool isRestoreMesh) {
    // Clearing isPlaying here makes a second Stop do nothing, and lets Restore below run, as it
    // returns at once during play.
    if (!std::exchange(isPlaying, false)) return;
    isPaused = false;
    OnEndEffect(*_data);
    if (isRestoreMesh) Restore();
}

void MeshEffectsBase::Restore() {
    if (isPlaying || !_data) return;
    ShowSkinned(true);
    _data->ApplyToOriginal();
}

void MeshEffectsBase::ShowSkinned(bool isShown) {
    if (!_skinnedMeshRenderer) return;
    _skinnedMeshRenderer->SetEnabled(isShown);
    _meshRenderer->SetEnabled(!isShown);
}

void MeshEffectsBase::DropReferences() {
    isPlaying = isPaused = false;
    _data.reset();
    _mesh = nullptr;
    _materials.clear();
    Component::DropReferences();
}

}  // namespace MeshFx::Effects
