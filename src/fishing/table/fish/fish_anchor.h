#pragma once

#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

/// An aim point on a fish, which can carry three marks. They are the templates "lock_mark" (or
/// "lock_mark_perspective"), "match_mark" and "target_mark" of the bundle "effect"; the first child of a lock or match
/// mark spins.
class FishAnchor : public Component {
public:
    /// `parent` takes the mark of a perspective anchor. With `isAnim` a flat anchor's mark closes in on the fish.
    void SetLockMark(const Ref<SceneObject>& parent, bool isAnim);
    void SetMatchMark();
    void SetTargetMark();
    void ClearLockMark();
    void ClearMatchMark();
    void ClearTargetMark();

    void ShowMark() { SetMarksActive(true); }
    void HideMark() { SetMarksActive(false); }
    const Ref<SceneObject>& GetLockMark() const { return lockMark; }

    void OnAttach() override;
    void OnLateUpdate() override;
    void OnDestroy() override { ClearLockMark(); }

    Ref<SceneObject> cachedTrans;  ///< Its own object unless the template names another.
    float zDepth = 0;              ///< How far in front of it the marks float.
    bool isPerspective = false;
    bool isHide = false;  ///< It takes no lock mark.

    Ref<SceneObject> lockMark;
    Ref<SceneObject> matchMark;
    Ref<SceneObject> targetMark;

private:
    Ref<SceneObject> AttachMark(const std::string& templateName) const;
    void Float(SceneObject& mark, float height) const;
    void ProjectLockMark() const;
    void SetMarksActive(bool active);
};

/// Lets only the first anchor that is on the screen show its marks.
class FishAnchorGroup : public Component {
public:
    void OnUpdate() override;

    std::vector<Ref<FishAnchor>> anchors;
};

}  // namespace Fish
