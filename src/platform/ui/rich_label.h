#pragma once

#include <vector>

#include "platform/ui/label.h"

namespace Platform {

/// A label whose links can be found under the pointer, and whose characters can be coloured one by one.
class RichLabel : public Label {
public:
    std::vector<TextLink> Links() { return GetLayout().Links(); }
    int CharacterCount() { return static_cast<int>(GetLayout().Characters().size()); }

    /// The camera is empty on an overlay.
    std::optional<TextLink> LinkAt(Vec2 screenPoint, const Ref<Camera>& camera);

    /// Colours shown characters until the text is another one. The range may reach past its end.
    void TintCharacters(int first, int count, Color color);

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    struct TintedRange {
        int first;
        int count;
        Color color;

        bool operator==(const TintedRange&) const = default;
    };

    void ForgetTintsOfOtherText();

    std::string tintedText;
    std::vector<TintedRange> tints;
};

}  // namespace Platform
