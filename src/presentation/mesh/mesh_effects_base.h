#pragma once

#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "presentation/mesh/mesh_data.h"

namespace MeshFx::Effects {

/// Deforms or breaks up its object's mesh, working on a copy. A skinned object gets a plain renderer beside its own,
/// which shows the baked pose from `Play` until `Restore`.
class MeshEffectsBase : public Platform::Component {
public:
    bool _isPlayOnStart = true;  ///< It then also starts again in the frame after any stop.

    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }

    virtual void Play();
    virtual void Pause() { isPaused = true; }
    virtual void UnPause() { isPaused = false; }
    virtual void Stop(bool isRestoreMesh);
    /// Does nothing while it plays.
    virtual void Restore();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual void OnBeginEffect(MeshData& meshData) = 0;
    virtual void OnUpdateEffect(MeshData& meshData) = 0;
    virtual void OnEndEffect(MeshData& meshData) = 0;

    void DropReferences() override;

    Platform::Ref<Platform::Mesh> _mesh;
    std::vector<Platform::Ref<Platform::Material>> _materials;

private:
    void ShowSkinned(bool isShown);

    Platform::Ref<Platform::SkinnedMeshRenderer> _skinnedMeshRenderer;
    Platform::Ref<Platform::MeshRenderer> _meshRenderer;
    std::optional<MeshData> _data;
    bool isPlaying = false;
    bool isPaused = false;
};

}  // namespace MeshFx::Effects
