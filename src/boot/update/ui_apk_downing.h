#pragma once

#include "net/vocabulary.h"
#include "platform/ui/label.h"

namespace Halmora {

/// Shows how far the installer's download has come.
class UIApkDowning : public Platform::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Platform::Label> ui_percent;

private:
    void OnProgress(Args args);
    void OnFinish(Args args);
};

}  // namespace Halmora
