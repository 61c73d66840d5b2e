/*
 * Builds a scene from JSON text, with a cell template, a scroll view and its content, and attaches
 * a `ScrollViewExt` that scrolls along one axis. A test fills the list through `list`, moves it
 * with `Scroll`, and reads the parameters that the cells kept. The UI manager starts after the
 * scene is made, and its UI is destroyed before the scene is.
 */
#pragma once

#include "framework/ui/ui_manager.h"
#include "mahjong/hall/widgets/scroll_view_ext.h"
#include "platform/scene/template.h"

namespace Testing {

/// A list of cells of 100 x 50 that keep their parameter, 10 and 5 apart, behind a view of 320 x 120.
struct ListStage {
    struct Cell : VelKit::UIBase {
        void SetParam(const Platform::Value& objs) override { data = objs; }
        Platform::Value data;
    };

    ListStage(bool isVertical, int32_t perLine) {
        using namespace Platform;
        root = Instantiate(ReadTemplate(ParseJson(kScene), "UIRoot"));
        root->SetName("UIRoot");
        VelKit::UIManager::Init();
        root->Get("Cell")->AddComponent<Cell>();
        view = root->Get("List")->GetComponent<ScrollView>();
        view->vertical = isVertical;
        view->horizontal = !isVertical;

        list->scrollobject = root->Get("Cell");
        list->_spacing = {10, 5};
        // Both counts get the same number, so a test states it the same way for either direction.
        list->ColCount = list->RowCount = perLine;
        // Attached last, so that whatever this sets off finds the template, spacing and counts in
        // place.
        view->Node()->Attach(list);
    }
    ~ListStage() {
        VelKit::UIManager::DestroyAllUI();
        Platform::DestroyNow(root);
    }

    static Platform::Value::Array Numbers(int32_t count) {
        Platform::Value::Array numbers;
        for (int32_t number = 0; number < count; ++number) numbers.emplace_back(number);
        return numbers;
    }

    /// Moves the content as a drag would, and tells the list.
    void Scroll(float distance) const {
        // The distance counts from the start, not from the last position. A distance of 60 puts
        // the content at (0, 60) when vertical and at (-60, 0) when horizontal, so a positive one
        // moves towards the end either way.
        view->content->SetAnchoredPosition(view->vertical ? Platform::Vec2(0, distance) : Platform::Vec2(-distance, 0));
        view->valueChanged({});
    }

    Platform::Ref<Platform::SceneObject> root;
    Platform::Ref<Platform::ScrollView> view;
    Platform::Ref<Halmora::ScrollViewExt> list = Platform::Make<Halmora::ScrollViewExt>();

private:
    static constexpr char kScene[] = R"({"name": "UIRoot", "children": [
        {"name": "UICamera1", "components": {"Camera": {"orthographic": true}}},
        {"name": "UICanvas1", "components": {"UIStackManager": {}, "UILayerManager": {}, "UIBgManager": {}}},
        {"name": "Cell", "active": false, "components": {"RectTransform": {"anchor": "TopLeft", "size": [100, 50]}}},
        {"name": "List", "components": {"RectTransform": {"pivot": [0, 1], "size": [320, 120]}, "ScrollView": {"content": "Content"}},
         "children": [{"name": "Content", "components": {"RectTransform": {"anchor": "TopLeft", "position": [0, 0]}}}]}]})";
};

}  // namespace Testing
