#pragma once

#include "framework/ui/host_ui_base.h"
#include "framework/ui/ui_manager.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// The record in a window's parameter or an event's argument, or null when that holds anything else.
template <class T>
std::shared_ptr<T> RecordIn(const Value& value) {
    return value.Is<std::shared_ptr<T>>() ? value.As<std::shared_ptr<T>>() : nullptr;
}

/// What the windows of the competitions, and their tabs, rows and cells, do with their named nodes.
class CompetitionWindow : public VelKit::HostUIBase {
protected:
    using NodeName = const std::string&;
    using Loaded = VelKit::UIManager::UILoadDelegate;

    /// Ignores an unknown name.
    void SetShown(NodeName node, bool isShown) { isShown ? ShowNode(node) : HideNode(node); }
    void SetText(NodeName node, std::string text);
    static void SetText(const Ref<SceneObject>& node, std::string text);
    /// Fits a picture from the web into the node.
    static void SetPicture(const Ref<SceneObject>& node, const std::string& url);
    /// Shows the hall package's sprite once it has loaded, unless the node has gone by then.
    void LoadSpriteInto(NodeName node, const std::string& location, bool takesNativeSize = false);
    /// Shows the whole of a preloaded texture.
    void SetPreloadedPicture(NodeName node, const std::string& texture);

    /// Binds the node with the close sound. By default a click destroys this window.
    void BindClose(NodeName node) { BindClose(node, {this, &UIBase::DestroyUI}); }
    void BindClose(NodeName node, Callback action);

    /// Opens a window below the node. If the node has gone by the time it loads, it is destroyed and `placed` never
    /// runs.
    void OpenInto(NodeName parent, const std::string& windowName, const Value& parameter, Loaded placed = {});
    /// Puts the scripts' bar of balances below "ui_top".
    void OpenTopBar(const std::string& owner) { OpenInto("ui_top", "HallTopRightNoSetting", owner); }
    /// Makes a window from a preloaded template, below the node.
    Ref<UIBase> InstantiateInto(NodeName parent, std::string_view templateName, const Value& parameter);

    /// Gives each record to the cell at its position, making the cells that are missing and hiding those left over.
    template <class Record>
    void FillCells(std::vector<Ref<UIBase>>& cells, NodeName parent, std::string_view templateName,
                   const std::vector<Record>& records) {
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i]->Node()->SetActive(i < records.size());
            if (i < records.size()) cells[i]->SetParam(Value(records[i]));
        }
        while (cells.size() < records.size()) {
            cells.push_back(InstantiateInto(parent, templateName, Value(records[cells.size()])));
        }
    }
};

/// "03/07" and "09:05", in local time, around the separator.
std::string DateAndTimeText(int64_t unixSeconds, std::string_view separator);

}  // namespace Halmora
