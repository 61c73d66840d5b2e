#pragma once

#include "mahjong/features/course/play/baodian_tiles.h"
#include "mahjong/features/course/play/baodian_tiles_special.h"
#include "mahjong/features/course/views/course_panels.h"

namespace Halmora {

/// The course's window. It shows one of four panels, each made on first need, or the cover while packs download.
/// Closing only hides it, so it comes back with the same panels.
class BaodianView : public CourseWindow {
public:
    static constexpr char btnBuyKey[] = "ui_btn_unlock";
    static constexpr char btnCloseKey[] = "ui_btnClose";

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void ShowLevelPanel(int32_t chapter);
    void ShowTilePanel(int32_t levelId, int32_t position);
    void ShowSpecialTilePanel(int32_t position);
    /// Goes back by one panel, and from the chapters out of the course.
    void OnCloseBtnClick();

    void RefBuyBtnState();
    /// `stats` says who wanted it: "active" for the buy button, "passive" for a click on something locked.
    void OnBtnBuyClick(const std::string& stats);

private:
    Platform::Routine Enter();
    /// Runs `show` once the panel is there. Of several calls while it loads, the last one counts.
    template <class Panel>
    void WithPanel(Ref<Panel> BaodianView::*panel, const std::string& name, Callback show);
    void MakeCurrent(const Ref<CourseWindow>& panel);

    void OnSectionChange(Args args);
    void OnLevelChange(Args args);
    void OnBuyClick() { OnBtnBuyClick("active"); }
    void OnBuyBaodian(Args) { OnBtnBuyClick("passive"); }
    void OnInfo(Args) { RefBuyBtnState(); }
    void OnAudioDownloadStart(Args);
    void OnAudioDownloadProgress(Args) { SetText("ui_txt_progress", "资源加载中,请稍候......"); }
    void OnAudioDownloadComplete(Args);

    void DropReferences() override;

    Ref<CourseWindow> _curPanel;
    Ref<BaodianSections> _sections;
    Ref<BaodianLevels> _levels;
    Ref<BaodianTiles> _tiles;
    Ref<BaodianTilesSpecial> _specialLevels;
    std::map<std::string, Callback> awaited;  ///< What to do with each panel that is loading, by its name.
};

}  // namespace Halmora
