#pragma once

#include <array>

#include "fishing/table/actions/action.h"

// A composite hands progress to its children through `Update`; only `GActionRepeatForever` steps its child.
namespace Fish {

class GActionSequence final : public GActionInterval {
public:
    GActionSequence(Handle first, Handle second);

    Handle Clone() const override;
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;
    void Stop() override;

private:
    static constexpr int kNone = -1;

    std::array<Handle, 2> actions;
    float split = 0;   ///< The first one's share of the duration.
    int last = kNone;  ///< The one updated last.
};

class GActionSpawn final : public GActionInterval {
public:
    GActionSpawn(Handle one, Handle two);

    Handle Clone() const override;
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;
    void Stop() override;

private:
    Handle _one;
    Handle _two;
    bool isUpdated = false;
};

class GActionRepeat final : public GActionInterval {
public:
    GActionRepeat(Handle act, uint32_t times);

    Handle Clone() const override { return Repeat(_innerAction->Clone(), timesAsked); }
    bool IsDone() const override { return _total == _times; }
    bool Advance(float dt) override {
        Update(Progress(dt));
        return !IsDone();
    }
    void StartWithTarget(const Target& go) override;
    void Update(float time) override;
    void Stop() override;

private:
    /// One repetition's part of the whole.
    float Share() const { return _innerAction->duration / duration; }
    bool IsRepetitionOver(float time) const;

    Handle _innerAction;
    bool _actionInstant;
    uint32_t timesAsked;
    uint32_t _times;
    uint32_t _total = 0;  ///< Repetitions done.
    float _nextDt = 0;    ///< The progress at which the present one ends.
};

class GActionRepeatForever final : public GActionInterval {
public:
    explicit GActionRepeatForever(Interval act) : GActionInterval(0), _innerAction(std::move(act)) {}

    Handle Clone() const override { return RepeatForever(_innerAction->Clone()); }
    bool IsDone() const override { return false; }
    void StartWithTarget(const Target& go) override;
    void Step(float dt) override;
    bool Advance(float dt) override {
        Step(dt);
        return true;
    }

private:
    Interval _innerAction;
};

}  // namespace Fish
