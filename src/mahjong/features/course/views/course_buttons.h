#pragma once

#include "mahjong/features/course/course_records.h"
#include "mahjong/features/course/course_window.h"
#include "platform/render/sprite.h"

namespace Halmora {

/// What the buttons of chapters and of levels share: a style, a lock that offers the purchase, and marks for the
/// current one.
class CourseButton : public CourseWindow {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnBtnClick();
    virtual void RefUI();

    std::vector<Ref<Platform::Sprite>> BtnBgs;  ///< By style.
    int32_t BtnType = 0;
    int32_t Id = 0;
    std::string BtnTitle;

protected:
    virtual bool IsFree() const = 0;
    virtual bool IsCurrent() const = 0;
    virtual void ShowLock(bool isLocked) = 0;
    virtual void Open() = 0;

    /// Keeps that window in the holder exactly while this button is the current one.
    void RefMark(const std::string& holderName, const std::string& windowName);

private:
    void OnChange(Args) { RefUI(); }

    bool _isLocked = false;
};

class BaodianSectionBtn : public CourseButton {
public:
    void Init(const SectionModel& chapter);
    void RefUI() override;

    std::vector<std::string> TitleColors, SubTitleColors;  ///< By style, as in "#ffe08e".
    std::string BtnSubTitle;

private:
    bool IsFree() const override { return Id < 2; }
    bool IsCurrent() const override;
    void ShowLock(bool isLocked) override { Item("ui_lock")->SetActive(isLocked); }
    void Open() override;
    void Write(const std::string& nodeName, const std::string& text, const std::vector<std::string>& colors);
};

class BaodianLevelBtn : public CourseButton {
public:
    /// Its style and its number are set first.
    void Init(const LevelModel& level);
    void RefUI() override;

    int32_t BtnNum = 0;  ///< The level's position in its chapter.

private:
    bool IsFree() const override;
    bool IsCurrent() const override;
    void ShowLock(bool isLocked) override;
    void Open() override;

    int32_t _sectionId = 0;
};

}  // namespace Halmora
