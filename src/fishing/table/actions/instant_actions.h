/*
 * Declares actions whose whole effect is one `Update`, whatever progress it is given. Apart from
 * the callback they add no state of their own, so a clone is simply another one from the same
 * factory.
 */
#pragma once

#include "fishing/table/actions/action.h"

namespace Fish {

class GActionShow final : public GActionInstant {
public:
    Handle Clone() const override { return Show(); }
    void Update(float) override;
};

class GActionHide final : public GActionInstant {
public:
    Handle Clone() const override { return Hide(); }
    void Update(float) override;
};

class GActionRemoveSelf final : public GActionInstant {
public:
    Handle Clone() const override { return RemoveSelf(); }
    // Destroying the target also ends its other actions, through `StopWhenDestroy`.
    void Update(float) override { Platform::Destroy(target); }
};

class GActionFlipX final : public GActionInstant {
public:
    Handle Clone() const override { return FlipX(); }
    void Update(float) override;
};

class GActionFlipY final : public GActionInstant {
public:
    Handle Clone() const override { return FlipY(); }
    void Update(float) override;
};

class GActionCallFunc final : public GActionInstant {
public:
    explicit GActionCallFunc(CallBack cb) : _function(std::move(cb)) {}

    // The clone calls the same function, so whatever that captures by reference must outlive the
    // clones too.
    Handle Clone() const override { return CallFunc(_function); }
    // Called without a look at the target.
    void Update(float) override { _function(); }

private:
    CallBack _function;
};

}  // namespace Fish
