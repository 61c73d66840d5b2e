#pragma once

#include "net/vocabulary.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Halmora {

/// Shows the progress of the fishing download, and destroys its object when that ends.
class UIDowning : public Platform::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Platform::Label> ui_percent;
    Ref<Platform::Image> ui_image;
    Ref<Platform::Image> img_progress;

private:
    void OnProcess(Args percent);
    void OnFinished(Args);
    void OnFailed(Args);
};

}  // namespace Halmora
