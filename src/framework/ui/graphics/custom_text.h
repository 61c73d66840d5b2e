#pragma once

#include "platform/ui/label.h"

namespace VelKit {

/// A label that centres one line and sets several flush left. Where wrapping would begin a line with a punctuation
/// mark, it writes a line feed into its own text, one character earlier.
class CustomText : public Platform::Label {
public:
    void SetVerticesDirty() override;

private:
    /// Mends the first line that needs it, and tells whether there was one.
    bool BreakBeforeMark();

    bool isAdjusting = false;
};

}  // namespace VelKit
