#pragma once

#include "mahjong/features/course/course_window.h"
#include "mahjong/features/course/narration/narration_text.h"

namespace Halmora {

/// A panel in which a level is played. The hall's music is silent while it shows.
class PlayPanel : public CourseWindow {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Ends the narration, and all that waits for it.
    virtual void StopNarration();

protected:
    NarrationText narration;
};

}  // namespace Halmora
