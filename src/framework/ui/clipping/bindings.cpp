/*
 * Exposes the clip components to scripts under their class names, with one template for what they
 * share and the rest added type by type.
 */
#include "framework/ui/clipping/clips.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/core/describe.h"

namespace VelKit {

using namespace Platform;

namespace {

// `Self` must have both `m_rectTrans` and `UpdateClip`. The pointers are taken from `Self` because
// `Clip` declares no `UpdateClip`, and that of `MaskClip` takes a base node where the others take
// nothing.
template <class Self>
Description<Self> DescribeClip(const char* name) {
    auto description = Describe<Self, Component>(name);
    description.State("m_rectTrans", &Self::m_rectTrans).Method("UpdateClip", &Self::UpdateClip);
    return description;
}

void DescribeClips() {
    DescribeClip<MeshClip>("MeshClip").Field("isInit", &MeshClip::isInit);
    DescribeClip<MeshClipWithBlock>("MeshClipWithBlock").Field("isInit", &MeshClipWithBlock::isInit);
    DescribeClip<EffectClip>("EffectClip")
        .Field("isInit", &EffectClip::isInit)
        .State("m_materialList", &EffectClip::m_materialList);
    DescribeClip<MaskClip>("MaskClip").State("m_materialList", &MaskClip::m_materialList);
    DescribeClip<SkeletonClip>("SkeletonClip")
        .Field("skeletonTarget", &SkeletonClip::skeletonTarget)
        .State("m_material", &SkeletonClip::m_material);
}

const Bindings kBindings(DescribeClips);

}  // namespace
}  // namespace VelKit
