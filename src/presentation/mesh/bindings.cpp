/*
 * Describes the mesh effect components to the platform by name: their fields, properties and
 * methods. One function makes all the descriptions, and a namespace-scope object receives it. The
 * base effect is described before the effects that name it as their parent, and what it lists is
 * not repeated for them. Each string is written by hand beside its member pointer, so renaming a
 * member in C++ leaves the described name as it was.
 */
#include "platform/core/describe.h"
#include "presentation/mesh/mesh_blow.h"
#include "presentation/mesh/mesh_fragmentization.h"
#include "presentation/mesh/mesh_vortex.h"
#include "presentation/mesh/mesh_wave.h"

namespace MeshFx::Effects {
namespace {

using namespace Platform;

void DescribeMeshEffects() {
    // Play, Pause, UnPause, Stop and Restore are virtual, so a call through these member pointers
    // reaches a derived effect's override.
    Describe<MeshEffectsBase, Component>("MeshEffectsBase")
        .Field("_isPlayOnStart", &MeshEffectsBase::_isPlayOnStart)
        .Property("IsPlaying", &MeshEffectsBase::IsPlaying)
        .Property("IsPaused", &MeshEffectsBase::IsPaused)
        .Method("Play", &MeshEffectsBase::Play)
        .Method("Pause", &MeshEffectsBase::Pause)
        .Method("UnPause", &MeshEffectsBase::UnPause)
        .Method("Stop", &MeshEffectsBase::Stop)
        .Method("Restore", &MeshEffectsBase::Restore);

    // Only the type is described: what a fragment works with is set by Activate.
    Describe<FragmentBehaviour, Component>("FragmentBehaviour");
    Describe<MeshFragmentization, MeshEffectsBase>("MeshFragmentization")
        .Field("FragPoint", &MeshFragmentization::FragPoint)
        .Field("FragHealth", &MeshFragmentization::FragHealth)
        .Field("FragSpeed", &MeshFragmentization::FragSpeed)
        .Field("FragRate", &MeshFragmentization::FragRate)
        .Field("FragmentType", &MeshFragmentization::FragmentType);

    Describe<MeshVortex, MeshEffectsBase>("MeshVortex")
        .Field("Gravitation", &MeshVortex::Gravitation)
        .Field("CentripetalForce", &MeshVortex::CentripetalForce)
        .Field("CentripetalDirection", &MeshVortex::CentripetalDirection)
        .Field("Center", &MeshVortex::Center)
        .Field("Radius", &MeshVortex::Radius);

    DescribeEnum<WaveDirection>("WaveDirection",
                                {{"X", WaveDirection::X}, {"Y", WaveDirection::Y}, {"Z", WaveDirection::Z}});
    Describe<MeshWave, MeshEffectsBase>("MeshWave")
        .Field("Direction", &MeshWave::Direction)
        .Field("IsFlat", &MeshWave::IsFlat)
        .Field("WavePower", &MeshWave::WavePower)
        .Field("WaveSpeed", &MeshWave::WaveSpeed)
        .Method("UpdateWeight", &MeshWave::UpdateWeight);

    // BlowsDirection goes through its setter, which normalises the vector; as a plain field, its
    // length would change the strength of the wind.
    Describe<MeshBlow, MeshEffectsBase>("MeshBlow")
        .Field("WindPower", &MeshBlow::WindPower)
        .Field("WindPowerMinRate", &MeshBlow::WindPowerMinRate)
        .Field("WindPowerMaxRate", &MeshBlow::WindPowerMaxRate)
        .AuthoredProperty("BlowsDirection", &MeshBlow::BlowsDirection, &MeshBlow::SetBlowsDirection);
}

const Bindings kBindings(DescribeMeshEffects);

}  // namespace
}  // namespace MeshFx::Effects
