/*
 * Applies depth of field, bloom and radial blur to a camera's picture as a shared profile asks.
 * `StepsOf` turns the profile into a list of functions, which decides both whether a layer is idle
 * and what it draws. The materials sit in one cached stack that is built on first use and again
 * after a reset. Profiles come from an importer, and a separate component can overwrite their
 * values at each update.
 */
#include "presentation/render/screen/post_processing.h"

#include "platform/core/lasting.h"
#include "platform/json/json.h"
#include "platform/scene/template.h"
#include "presentation/render/effect_tools.h"
#include "presentation/render/screen/camera_effects.h"

using namespace Platform;

namespace Halmora {
namespace {

using Target = Ref<RenderTexture>;

constexpr int kBloomLevels = 5;
// In metres, like the lengths in `FarthestBlur` that it is combined with.
constexpr float kFilmHeight = 0.024f;

struct Stack {
    Ref<Material> depthOfField = MaterialFrom(FindShader("PostProcess/DepthOfField"));
    Ref<Material> bloom = MaterialFrom(FindShader("PostProcess/Bloom"));
    Ref<Material> radialBlur = MaterialFrom(FindShader("PostProcess/RadialBlur"));
};

std::optional<Stack>& CachedStack() {
    static Lasting<std::optional<Stack>> stack;
    return *stack;
}

// The reference points into the cache and is valid only until `ResetStack`, so don't keep it
// beyond a draw.
const Stack& TheStack() { return CachedStack() ? *CachedStack() : CachedStack().emplace(); }

/// The radius of the circle that a point at infinity becomes, as a fraction of the picture's height.
float FarthestBlur(const DepthOfFieldSettings& lens) {
    const float length = lens.focalLength / 1000;
    // The lower limit keeps the divisor positive when the focus lies at or within the focal
    // length.
    const float beyondLens = std::max(lens.focusDistance - length, 1e-4f);
    // The 2 turns a diameter into a radius. With 50 mm, f/5.6 and focus at 10, this is 0.0025 /
    // (5.6 * 9.95 * 0.024 * 2), about 0.00093, or one pixel in a picture 1080 high.
    return length * length / (std::max(lens.aperture, 0.1f) * beyondLens * kFilmHeight * 2);
}

void ApplyDepthOfField(const PostProcessProfile& profile, const Target& source, const Target& destination) {
    enum Pass { kMeasure, kGather, kCombine };
    static const PropertyId kLens = "_Lens", kClip = "_Clip", kBlurred = "_BlurTex";
    const Ref<Material>& material = TheStack().depthOfField;
    if (!material) return Gpu::Blit(source, destination);
    const Ref<Camera> camera = Camera::Current();
    material->SetVector(kLens, {profile.depthOfField.focusDistance, FarthestBlur(profile.depthOfField), 0, 0});
    material->SetVector(kClip, {camera->nearClip, camera->farClip, camera->orthographic ? 1 : 0, 0});

    // Measuring and gathering run at half size to save work; only the last pass writes at full
    // size, from the sharp source and the blurred texture.
    const glm::ivec2 half = glm::ivec2(source->Size()) / 2;
    const Scratch measured(half, source->Shape().format), blurred(half, source->Shape().format);
    Gpu::Blit(source, measured, material, kMeasure);
    Gpu::Blit(measured, blurred, material, kGather);
    material->SetTexture(kBlurred, blurred);
    Gpu::Blit(source, destination, material, kCombine);
}

void ApplyBloom(const PostProcessProfile& profile, const Target& source, const Target& destination) {
    enum Pass { kBright, kDown, kUp, kCombine };
    static const PropertyId kThreshold = "_Threshold", kIntensity = "_Intensity", kBloom = "_BloomTex";
    const Ref<Material>& material = TheStack().bloom;
    if (!material) return Gpu::Blit(source, destination);
    material->SetFloat(kThreshold, profile.bloom.threshold);
    material->SetFloat(kIntensity, profile.bloom.intensity);

    std::vector<Scratch> levels;
    for (int i = 0; i < kBloomLevels; ++i) {
        // Each level halves the one before: 1920x1080 gives 960x540, 480x270, 240x135, 120x67 and
        // 60x33. Only the first blit reads the source and uses the bright pass.
        levels.emplace_back(glm::ivec2(source->Size()) >> (i + 1), source->Shape().format);
        Gpu::Blit(i == 0 ? source : levels[i - 1], levels[i], material, i == 0 ? kBright : kDown);
    }
    // Goes back up from the smallest level to the largest, which is the one that the final pass
    // reads.
    for (int i = kBloomLevels - 1; i > 0; --i) Gpu::Blit(levels[i], levels[i - 1], material, kUp);
    material->SetTexture(kBloom, levels.front());
    Gpu::Blit(source, destination, material, kCombine);
}

void ApplyRadialBlur(const PostProcessProfile& profile, const Target& source, const Target& destination) {
    const RadialBlurSettings& blur = profile.radialBlur;
    // The setting is a fraction and the function takes hundredths, so a radius of 0.1 becomes
    // level 10.
    BlurRadially(source, destination, TheStack().radialBlur, blur.radius * 100, blur.center, 0);
}

using Steps = boost::container::small_vector<decltype(&ApplyBloom), 3>;

// The order of the checks is the order of drawing. There are at most three steps, which fit the
// vector's inline storage.
Steps StepsOf(const Ref<PostProcessProfile>& profile) {
    Steps steps;
    if (!profile) return steps;
    if (profile->depthOfField.enabled) steps.push_back(&ApplyDepthOfField);
    // Bloom of no intensity is left out, which saves its blits and lets the layer count as idle.
    if (profile->bloom.enabled && profile->bloom.intensity > 0) steps.push_back(&ApplyBloom);
    if (profile->radialBlur.enabled && profile->radialBlur.radius != 0) steps.push_back(&ApplyRadialBlur);
    return steps;
}

Ref<Object> ImportProfile(const AssetFile& file) {
    const auto profile = Make<PostProcessProfile>();
    ReadAuthoredFields(ParseJson(AsChars(file.bytes), file.path), profile, &file.source);
    return profile;
}

const AssetImporter kImporter(typeid(PostProcessProfile), {".profile"}, &ImportProfile);

}  // namespace

void PostProcessLayer::ResetStack() { CachedStack().reset(); }

bool PostProcessLayer::IsIdle() const { return StepsOf(profile).empty(); }

void PostProcessLayer::OnBeforeRender(Camera& camera) {
    // Depth of field works from the camera's depth, so the texture has to be requested before the
    // camera renders.
    if (profile && profile->depthOfField.enabled) camera.rendersDepthTexture = true;
}

// The steps after the first work in place, which `Gpu::Blit` allows.
void PostProcessLayer::ProcessImage(const Target& source, const Target& destination) {
    const Steps steps = StepsOf(profile);
    // The destination must be filled even when no effect is on.
    if (steps.empty()) return Gpu::Blit(source, destination);
    // A function occurs at most once in the list, so comparing it with the front finds the first
    // step. With bloom and radial blur, bloom reads the source and radial blur reads what bloom
    // wrote.
    for (const auto step : steps) step(*profile, step == steps.front() ? source : destination, destination);
}

void ArtPostProcessChange::OnUpdate() {
    if (!postProcessVolume) return;
    // The profile is changed itself, not a copy, so each layer that shares it shows the new
    // values.
    PostProcessProfile& profile = *postProcessVolume;
    if (mBloom) profile.bloom.intensity = BloomIntensity;
    if (mDepthOfField) {
        profile.depthOfField.focusDistance = FocusDistance;
        profile.depthOfField.aperture = Aperture;
        profile.depthOfField.focalLength = FocalLength;
    }
    if (mRadialBlur) {
        profile.radialBlur.radius = BlurRadius;
        profile.radialBlur.center = {RadialCenterX, RadialCenterY};
    }
}

}  // namespace Halmora
