/*
 * Draws one quad over the whole rectangle, with `uvRect` choosing the part of the texture.
 */
#include "platform/ui/raw_image.h"

namespace Platform {

void RawImage::SetNativeSize() {
    if (texture) ResizeTo(texture->Size() * glm::abs(uvRect.Size()));
}

void RawImage::PopulateMesh(MeshBuilder& mesh) { mesh.AddQuad(GetRectTransform()->GetRect(), GetColor(), uvRect); }

}  // namespace Platform
