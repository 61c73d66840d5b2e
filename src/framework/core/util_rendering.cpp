#include "framework/core/util.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/render/debug_draw.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

// Materials and pictures.
namespace VelKit {

using namespace Platform;

void Util::MaterialEnableKeyword(const Ref<Material>& material, Text keyword) { material->EnableKeyword(keyword); }
void Util::MaterialDisableKeyword(const Ref<Material>& material, Text keyword) { material->DisableKeyword(keyword); }
void Util::ShaderEnableKeyword(Text keyword) { Shader::GlobalKeywords().Set(keyword, true); }
void Util::ShaderDisableKeyword(Text keyword) { Shader::GlobalKeywords().Set(keyword, false); }

Platform::PropertyBlock& Util::PropertyBlock() {
    static Lasting<Platform::PropertyBlock> block;
    return *block;
}

Ref<Sprite> Util::getImageWithTexture(const Ref<Texture>& tex2d) { return Make<Sprite>(tex2d); }

Vec2 Util::getImageDesignScale(const Ref<Image>& image, const Ref<Texture>& tex2d, bool usePngSize) {
    const Vec2 scale(image->Node()->LocalScale());
    if (usePngSize) return scale;
    const Vec2 fit = image->GetRectTransform()->Size() * scale / tex2d->Size();
    return Vec2(std::min(fit.x, fit.y));
}

void Util::DebugDrawRay(Vec3 pos, Vec3 dir, Color color) {
    Log::Info(ToText(pos.x));
    DebugDraw::Line(pos, pos + dir, color);
}

}  // namespace VelKit
