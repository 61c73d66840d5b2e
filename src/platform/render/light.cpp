/*
 * Gathers the enabled lights and writes the strongest one, with fog, ambient colour and time, into
 * the shader globals. Lights enter the list when enabled and leave when disabled; the list holds
 * bare pointers, so a light has to be disabled before it is destroyed. Later changes reach shaders
 * only when PublishSurroundings runs again.
 */
#include "platform/render/light.h"

#include "platform/core/clock.h"
#include "platform/core/lasting.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

std::vector<Light*>& Enabled() {
    static Lasting<std::vector<Light*>> lights;
    return *lights;
}

/// What remains of a colour at a depth is clamp(depth * x + y) * exp(-depth * z).
Vec4 FogTerms(const Atmosphere& air) {
    if (!air.fog) return {0, 1, 0, 0};
    if (air.fogMode == FogMode::Exponential) return {0, 1, air.fogDensity, 0};
    // The lower limit prevents a division by zero when start and end coincide.
    const float span = std::max(air.fogEndDistance - air.fogStartDistance, 1e-4f);
    // Fog from 10 to 30 gives x = -0.05 and y = 1.5, so 1 remains at depth 10, 0.5 at 20 and 0 at
    // 30.
    return {-1 / span, air.fogEndDistance / span, 0, 0};
}

}  // namespace

Ref<Light> Light::Brightest() {
    return Enabled().empty() ? nullptr : *std::ranges::max_element(Enabled(), {}, &Light::intensity);
}

void Light::OnEnable() { Enabled().push_back(this); }
void Light::OnDisable() { std::erase(Enabled(), this); }

void PublishSurroundings() {
    static const PropertyId kDirection = "uLightDirection", kColor = "uLightColor", kAmbient = "uAmbient",
                            kFogTerms = "uFog", kFogColor = "uFogColor", kTime = "uTime", kFog = "FOG",
                            kPixelLight = "PIXEL_LIGHT";
    const Ref<Light> light = Light::Brightest();
    const Atmosphere& air = Atmosphere::Current();
    PropertyBlock& globals = Shader::Globals();
    // Negated so that it points towards the light. Without a light the direction is up and the
    // colour black.
    globals.SetVector(kDirection, Vec4(light ? -light->Node()->Forward() : kUp, 0));
    globals.SetVector(kColor, light ? light->color.ToVec4() * light->intensity : Vec4(0));
    globals.SetColor(kAmbient, air.ambientLight);
    globals.SetVector(kFogTerms, FogTerms(air));
    globals.SetColor(kFogColor, air.fogColor);
    globals.SetFloat(kTime, static_cast<float>(Clock::Time()));
    Shader::GlobalKeywords().Set(kFog, air.fog);
    Shader::GlobalKeywords().Set(kPixelLight, Quality::Current().pixelLightCount > 0);
}

}  // namespace Platform
