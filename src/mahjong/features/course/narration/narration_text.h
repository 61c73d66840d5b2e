#pragma once

#include "mahjong/features/course/course_names.h"
#include "mahjong/vocabulary.h"
#include "platform/tween/sequence.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Halmora {

/// The words of a clip, in a view that scrolls through them while the clip plays.
struct NarrationText {
    /// Shows the words from their top.
    void Show(std::string words);
    /// Words that do not fit stand for two seconds, and then scroll so as to end with the clip.
    void ScrollThrough(float clipSeconds);
    void StopScrolling();
    /// Follows a "DramaPause" of that level type.
    void OnDramaPause(Args args, BaodianType levelType) const;

    Ref<Platform::Label> TxtDesc;
    Ref<Platform::ScrollView> TxtScrollView;
    Ref<Platform::Sequence> _descSequence = {};
};

}  // namespace Halmora
