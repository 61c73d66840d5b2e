#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Fish {

/// An aim point on a fish, which can carry three marks. They are the templates "lock_mark" (or
/// "lock_mark_perspective"), "match_mark" and "target_mark" of the bundle "effect"; the first child of a lock or match
/// mark spins.
class FishAnchor : public Platform::Component {
public:
    /// `parent` takes the mark of a perspective anchor. With `isAnim` a flat anchor's mark closes in on the fish.
    void SetLockMark(const Platform::Ref<Platform::SceneObject>& parent, bool isAnim);
    void SetMatchMark();
    void SetTargetMark();
    void ClearLockMark();
    void ClearMatchMark();
    void ClearTargetMark();

    void ShowMark() { SetMarksActive(true); }
    void HideMark() { SetMarksActive(false); }
    const Platform::Ref<Platform::SceneObject>& GetLockMark() const { return lockMark; }

    void OnAttach() override;
    void OnLateUpdate() override;
    void OnDestroy() override { ClearLockMark(); }

    Platform::Ref<Platform::SceneObject> cachedTrans;  ///< Its own object unless the template names another.
    float zDepth = 0;                                  ///< How far in front of it the marks float.
    bool isPerspective = false;
    bool isHide = false;  ///< It takes no lock mark.

    Platform::Ref<Platform::SceneObject> lockMark;
    Platform::Ref<Platform::SceneObject> matchMark;
    Platform::Ref<Platform::SceneObject> targetMark;

private:
    Platform::Ref<Platform::SceneObject> AttachMark(const std::string& templateName) const;
    void Float(Platform::SceneObject& mark, float height) const;
    void ProjectLockMark() const;
    void SetMarksActive(bool active);
};

/// Lets only the first anchor that is on the screen show its marks.
class FishAnchorGroup : public Platform::Component {
public:
    void OnUpdate() override;

    std::vector<Platform::Ref<FishAnchor>> anchors;
};

}  // namespace Fish
