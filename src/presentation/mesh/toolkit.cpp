/*
 * Looks up component classes, defers work to the end of a frame and recentres meshes.
 */
#include "presentation/mesh/toolkit.h"

#include "platform/core/log.h"

namespace MeshFx::Effects::Toolkit {

using namespace Platform;

namespace {

bool IsComponent(const Class* type) { return type && type->DerivesFrom(Class::Of<Component>()); }

Routine AtEndOfFrame(Callback action) {
    co_await EndOfFrame();
    action();
}

}  // namespace

const Class* GetTypeInRunTimeAssemblies(std::string_view typeName) {
    // A class is described under its bare name, unless two would share that.
    for (const std::string_view name : {typeName, typeName.substr(typeName.rfind('.') + 1)}) {
        // The second try is the part after the last dot. Without a dot, npos + 1 wraps to 0 and
        // the whole name is tried again.
        if (const Class* type = Class::Find(name); IsComponent(type)) return type;
    }
    Log::Error("获取类型 {} 失败！当前运行时程序集中不存在此类型！", typeName);
    return nullptr;
}

std::vector<const Class*> GetTypesInRunTimeAssemblies() {
    std::vector<const Class*> types = Class::All();
    std::erase_if(types, std::not_fn(IsComponent));
    return types;
}

void NextFrameExecute(Component& behaviour, Callback action) {
    behaviour.StartRoutine(AtEndOfFrame(std::move(action)));
}

void CorrectMeshCenter(SceneObject& object, Mesh& mesh) {
    const Vec3 center = mesh.GetBounds().center;
    for (Vec3& position : mesh.Edit().positions) position -= center;
    // The object has not moved yet, so ToWorld gives the place where the old centre was drawn.
    // Without scale, vertices from 0 to 2 become -1 to 1 and the object moves by 1 along that
    // axis.
    object.SetPosition(object.ToWorld(center));
}

}  // namespace MeshFx::Effects::Toolkit
