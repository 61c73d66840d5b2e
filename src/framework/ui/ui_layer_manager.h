#pragma once

#include <memory>

#include "framework/ui/window_lists.h"
#include "platform/render/camera.h"

namespace VelKit {

/// The canvas and the camera that a camera key stands for.
struct UICameraData {
    int32_t ckey = 0;
    Ref<SceneObject> root;
    Ref<Platform::Camera> camera;
};

/// Gives each open window its place in its layer, and from that its sorting order.
class UILayerManager : public Platform::Component {
public:
    /// The scene layer that the camera of a key draws: "UI", "UI2", "UI3" and so on.
    static int SceneLayerOf(int32_t cameraKey);

    /// A window that is not in its layer yet joins it at the top, and the layer is renumbered.
    void OnUIOpen(const Ref<UIBase>& window);
    /// The others keep their orders until the next window joins.
    void OnUIClose(const Ref<UIBase>& window) { layers.Leave(window); }
    void ResetOrder(const Ref<UIBase>& window);
    const LayerLists& GetUIs() const { return layers; }

    /// Null when the key has no canvas.
    std::shared_ptr<UICameraData> GetUICameraDataByKey(int32_t key) const { return ValueOr(UICameraDic, key); }
    void AddUICameraDataByKey(int32_t key, std::shared_ptr<UICameraData> data) { UICameraDic[key] = std::move(data); }
    void RemoveUICameraDataByKey(int32_t key) { UICameraDic.erase(key); }

    Platform::OrderedMap<int32_t, std::shared_ptr<UICameraData>> UICameraDic;

protected:
    void DropReferences() override;

private:
    LayerLists layers;
};

}  // namespace VelKit
