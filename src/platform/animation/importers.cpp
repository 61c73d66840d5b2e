/*
 * Connects the file extensions of animation assets to the code that reads them. JSON formats are
 * parsed and passed to the Read of their type, while model files go through GltfFile, either as
 * parts or as a tree of objects.
 */
#include <filesystem>

#include "platform/animation/animator_controller.h"
#include "platform/animation/model/gltf_file.h"
#include "platform/animation/skeleton/skeleton.h"
#include "platform/scene/template.h"
#include "platform/scene/template_bases.h"

namespace Platform {
namespace {

Json JsonOf(const AssetFile& file) { return ParseJson(AsChars(file.bytes), file.path); }

Ref<Object> ImportClip(const AssetFile& file) {
    // The file name without its extension is passed as the clip's name: "walk.clip" gives "walk".
    return AnimationClip::Read(JsonOf(file), std::filesystem::path(file.path).stem(), &file.source);
}

Ref<Object> ImportController(const AssetFile& file) { return AnimatorController::Read(JsonOf(file), &file.source); }
Ref<Object> ImportSkeleton(const AssetFile& file) { return Skeleton::Read(JsonOf(file), &file.source); }

Json ModelTree(const AssetFile& file) { return GltfFile(file).ReadTree(); }
Ref<Object> ImportModel(const AssetFile& file) { return GltfFile(file).ReadParts(); }
Ref<Object> ImportModelTree(const AssetFile& file) { return ReadTemplate(ModelTree(file), file.path, &file.source); }

const TemplateFormat kModelFormat({".glb", ".gltf"}, &ModelTree);

// Model files appear twice with the same extensions, so the asset type tells the two rows apart:
// SceneObject gives the object tree, Model the parts.
const AssetImporter kImporters[] = {
    {typeid(AnimationClip), {".clip"}, &ImportClip},    {typeid(AnimatorController), {".animator"}, &ImportController},
    {typeid(Skeleton), {".skeleton"}, &ImportSkeleton}, {typeid(SceneObject), {".glb", ".gltf"}, &ImportModelTree},
    {typeid(Model), {".glb", ".gltf"}, &ImportModel},
};

}  // namespace
}  // namespace Platform
