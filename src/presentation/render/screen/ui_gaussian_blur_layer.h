#pragma once

#include <string>

#include "platform/ui/raw_image.h"
#include "presentation/render/vocabulary.h"

namespace Halmora {

/// On a camera: shows a blurred snapshot of its picture in a raw image. It is enabled only for a snapshot's frame.
class UIGaussianBlurLayer : public Component, public Platform::ImageEffect {
public:
    /// The values of `blurType`; any other leaves the snapshot sharp.
    enum Method { kGaussian, kGrainy, kKawase, kDualKawase };

    /// Call it right after adding the component.
    void setTexture(Ref<Platform::RawImage> rawImage);

    /// Takes a new snapshot at the end of the frame, and then calls back.
    void SetRawImage(Callback callback = {});

    /// Made on first use; empty without the shader.
    Ref<Material> material();

    void OnStart() override;
    void OnDestroy() override;
    void ProcessImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    Ref<Platform::RawImage> rImg;
    int blurType = kKawase;
    int downSample = 2;  ///< How often the picture is halved before it is blurred.
    float blurSpread = 0.6f;
    int iterations = 1;
    std::string m_shr_name = "Vazuriv/PostEffect/BlurEffect";

private:
    void Prepare();
    Platform::Routine TakeSnapshot(Callback callback);

    /// Each blurs `m_src` into `m_rt`, working at that size.
    void BlurSnapshot();
    void GaussianBlur(glm::ivec2 size);
    void GrainyBlur(glm::ivec2 size);
    void KawaseBlur(glm::ivec2 size);
    void DualKawaseBlur(glm::ivec2 size);

    Ref<Shader> m_shr;
    Ref<RenderTexture> m_rt;
    Ref<Material> m_mat;
    Color m_color;
    bool isStart = false;  ///< It has its raw image.
    bool isPrepared = false;
    Ref<RenderTexture> m_src;
};

}  // namespace Halmora
