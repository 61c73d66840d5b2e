#pragma once

#include <gmock/gmock.h>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/toggle.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/touch.h"

namespace Testing {

/// An overlay canvas that takes touches, in which a unit is a pixel. A logged error fails the test.
class OverlayTest : public testing::Test {
protected:
    using Node = Platform::Ref<Platform::SceneObject>;

    OverlayTest() {
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::GraphicRaycaster>();
    }
    ~OverlayTest() override { EXPECT_THAT(logged.Errors(), testing::IsEmpty()); }

    /// A graphic on a new object, at an area counted from its parent's bottom left.
    template <class Kind = Platform::Image>
    Node Add(std::string name, Platform::Rect area, const Node& parent = {}) {
        const Node object = Platform::SceneObject::Create(std::move(name), parent ? parent : canvas);
        const auto rect = Platform::RectTransform::Of(object);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetOffsets(area.Min(), area.Max());
        object->AddComponent<Kind>();
        return object;
    }

    /// The inactive list template of a drop-down, 300 high below `field`, whose one row is a toggle with a label.
    Node AddListTemplate(const Node& field) {
        const Node list = Add("template", {0, -300, 200, 300}, field);
        Platform::RectTransform::Of(list)->SetPivot({0.5f, 1});
        Platform::RectTransform::Of(list)->SetOffsets({0, -300}, {200, 0});
        const Node content = Add("content", {0, 0, 200, 30}, list);
        Platform::RectTransform::Of(content)->SetPivot({0.5f, 0});
        Platform::RectTransform::Of(content)->SetOffsets({0, 0}, {200, 30});
        const Node row = Add("row", {0, 0, 200, 30}, content);
        row->AddComponent<Platform::Toggle>();
        Add<Platform::Label>("text", {0, 0, 200, 30}, row);
        list->SetActive(false);
        return list;
    }

    Logged logged;
    Node canvas = Platform::SceneObject::Create("Canvas");
};

}  // namespace Testing
