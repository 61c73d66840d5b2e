#pragma once

#include "platform/core/class.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace MeshFx::Effects::Toolkit {

/// The component class of a full name such as "MeshFx.Effects.FragmentBehaviour". Null, with an error logged, when
/// there is none.
const Platform::Class* GetTypeInRunTimeAssemblies(std::string_view typeName);
/// The component classes.
std::vector<const Platform::Class*> GetTypesInRunTimeAssemblies();
inline std::vector<const Platform::Class*> GetTypesInAllAssemblies() { return Platform::Class::All(); }

/// Runs the action at the end of this frame.
void NextFrameExecute(Platform::Component& behaviour, Platform::Callback action);

/// Moves the mesh's pivot to the centre of its bounds, and the object so that the mesh stays where it is drawn.
void CorrectMeshCenter(Platform::SceneObject& object, Platform::Mesh& mesh);

}  // namespace MeshFx::Effects::Toolkit
