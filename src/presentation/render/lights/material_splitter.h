#pragma once

#include <vector>

#include "presentation/render/vocabulary.h"

namespace Halmora {

struct ShaderSet {
    Ref<Shader> baseShader;
    Ref<Shader> standardShader;
    Ref<Shader> overlayShader;
};

/// When it starts, has whatever the scene's skinned models draw with a base shader drawn twice instead: with the
/// standard shader, and with the overlay shader on a copy of the sub-mesh, which is added to the shared mesh.
class MaterialSplitter : public Component {
public:
    void OnStart() override;

    std::vector<ShaderSet> shaderSets;
};

}  // namespace Halmora
