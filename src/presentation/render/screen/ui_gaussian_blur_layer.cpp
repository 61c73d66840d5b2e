/*
 * Takes a blurred snapshot of the camera's picture and shows it in a raw image. `SetRawImage`
 * enables the component, borrows the result texture and starts a routine; `ProcessImage` then
 * notes the frame's source, and at the end of the frame the routine blurs it into the result,
 * disables the component and calls back. The blur methods share `m_src`, `m_rt` and `m_mat`, which
 * have to be set before they run.
 */
#include "presentation/render/screen/ui_gaussian_blur_layer.h"

#include "framework/core/util.h"
#include "platform/core/clock.h"
#include "platform/render/screen.h"
#include "presentation/render/effect_tools.h"

using namespace Platform;

namespace Halmora {
namespace {

// Pass indices of the shader, numbered independently of the `blurType` values.
enum BlurPass { kGrainyPass, kKawasePass, kGaussianPass, kDownPass, kUpPass };

// Bounds the shift in `BlurSnapshot`, since shifting an int by a negative count or by its full
// width is undefined in C++.
constexpr int kMaxHalvings = 16;

}  // namespace

void UIGaussianBlurLayer::setTexture(Ref<RawImage> rawImage) {
    rImg = std::move(rawImage);
    isStart = true;
}

Ref<Material> UIGaussianBlurLayer::material() {
    if (!m_mat) m_mat = MaterialFrom(m_shr);
    return m_mat;
}

void UIGaussianBlurLayer::OnStart() {
    // A snapshot that was asked for before the start is under way, and needs the component enabled.
    if (!isStart || isPrepared) return;
    Prepare();
    SetEnabled(false);
}

void UIGaussianBlurLayer::Prepare() {
    m_shr = FindShader(m_shr_name);
    // Keeps the image's tint but makes it opaque; the colour is put on the image when a snapshot
    // is requested.
    m_color = rImg->GetColor().WithAlpha(1);
    isPrepared = true;
}

void UIGaussianBlurLayer::OnDestroy() {
    GiveBack(m_rt);
    Discard(m_mat);
    m_src = nullptr;
}

void UIGaussianBlurLayer::SetRawImage(Callback callback) {
    if (!VelKit::Util::IsSupportScreenEff()) {
        // The caller is still told when effects are unsupported, so whatever waits for the
        // callback goes on.
        if (callback) callback();
        return;
    }
    if (!isPrepared) Prepare();
    SetEnabled(true);
    // Returns the previous snapshot's texture before the member is overwritten with a new one.
    GiveBack(m_rt);
    m_rt = RenderTexture::GetTemporary({Screen::Width() / 2, Screen::Height() / 2});
    m_rt->name = std::to_string(Clock::FrameCount());
    StartRoutine(TakeSnapshot(std::move(callback)));
    rImg->SetTexture(m_rt);
    rImg->SetColor(m_color);
}

void UIGaussianBlurLayer::ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Gpu::Blit(source, destination);
    m_src = source;
}

Routine UIGaussianBlurLayer::TakeSnapshot(Callback callback) {
    // Waiting gives the camera time to pass its picture through `ProcessImage`. If none came,
    // `m_src` is empty: the blur is skipped, but the callback still runs.
    co_await EndOfFrame();
    if (m_src) BlurSnapshot();
    m_src = nullptr;
    SetEnabled(false);
    if (callback) callback();
}

void UIGaussianBlurLayer::BlurSnapshot() {
    const Gpu::ViewScope scope;
    if (!material()) return Gpu::Blit(m_src, m_rt);
    // Each step halves the size: `downSample` 2 turns 1920x1080 into 480x270.
    const glm::ivec2 size = glm::ivec2(m_src->Size()) >> Clamp(downSample, 0, kMaxHalvings);
    switch (blurType) {
        case kGaussian: return GaussianBlur(size);
        case kGrainy: return GrainyBlur(size);
        case kKawase: return KawaseBlur(size);
        case kDualKawase: return DualKawaseBlur(size);
        default: return Gpu::Blit(m_src, m_rt);
    }
}

void UIGaussianBlurLayer::GaussianBlur(glm::ivec2 size) {
    const Scratch picture(size, m_src->Shape().format), halfBlurred(size, m_src->Shape().format);
    Gpu::Blit(m_src, picture);
    // One round blurs vertically, then horizontally, and ends in `picture`, so the final copy is
    // right for any number of rounds, even none.
    for (int i = 0; i < iterations; ++i) {
        m_mat->SetVector("_offsets", {0, blurSpread, 0, 0});
        Gpu::Blit(picture, halfBlurred, m_mat, kGaussianPass);
        m_mat->SetVector("_offsets", {blurSpread, 0, 0, 0});
        Gpu::Blit(halfBlurred, picture, m_mat, kGaussianPass);
    }
    Gpu::Blit(picture, m_rt);
}

void UIGaussianBlurLayer::GrainyBlur(glm::ivec2 size) {
    const Scratch picture(size, m_src->Shape().format);
    Gpu::Blit(m_src, picture);
    m_mat->SetInt("_Iteration", iterations);
    // Dividing by the full source height makes the radius a fraction of the picture, whatever the
    // reduced size.
    m_mat->SetFloat("_BlurRadius", blurSpread / m_src->Size().y);
    Gpu::Blit(picture, m_rt, m_mat, kGrainyPass);
}

void UIGaussianBlurLayer::KawaseBlur(glm::ivec2 size) {
    const Scratch pictures[] = {Scratch(size, m_src->Shape().format), Scratch(size, m_src->Shape().format)};
    Gpu::Blit(m_src, pictures[0]);
    int done = 0;
    for (; done < iterations; ++done) {
        // The offset grows each round: spread 3 and `downSample` 2 give 0.3, 0.8 and 1.3.
        m_mat->SetFloat("_Offset", blurSpread / 10 + static_cast<float>(done) / std::max(downSample, 1));
        Gpu::Blit(pictures[done % 2], pictures[1 - done % 2], m_mat, kKawasePass);
    }
    // The two textures swap roles each round, and `done % 2` is the one written last: after three
    // rounds that is index 1, after none the plain copy at 0.
    Gpu::Blit(pictures[done % 2], m_rt);
}

// A level's way up overwrites its way down, which the smaller levels have used by then.
void UIGaussianBlurLayer::DualKawaseBlur(glm::ivec2 size) {
    m_mat->SetFloat("_Offset", blurSpread);
    std::vector<Scratch> levels;
    // At least one level is made, so `front()` exists and `size() - 1` below can't wrap around.
    for (int i = 0; i < std::max(iterations, 1); ++i, size /= 2) {
        levels.emplace_back(size, m_src->Shape().format);
        Gpu::Blit(i == 0 ? m_src : levels[i - 1], levels[i], m_mat, kDownPass);
    }
    for (size_t i = levels.size() - 1; i > 0; --i) Gpu::Blit(levels[i], levels[i - 1], m_mat, kUpPass);
    Gpu::Blit(levels.front(), m_rt);
}

}  // namespace Halmora
