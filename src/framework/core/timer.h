#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/vocabulary.h"

namespace VelKit {

/// One delay or interval in the list that `Timer` pumps.
class TimerEvent : public Platform::Object {
public:
    static constexpr int32_t kOnce = 0;
    static constexpr int32_t kForever = -1;

    /// Advances by this frame's time.
    void Update();
    /// Fires, and starts over unless that was the last firing. The time beyond the interval is dropped.
    void CompleteTimer();
    /// Fires. What the callback throws is logged.
    void CallBackTimer();
    void ResetTimer();

    std::string TimerName;
    int32_t RepeatCount = kOnce;  ///< A number of firings, `kOnce`, or negative for no end.
    int32_t CurrentRepeat = 0;    ///< Counted only while `RepeatCount` is above 0.
    bool IsIgnoreTimeScale = false;
    Callback CallBack;
    float TimerSpace = 0;    ///< Seconds between firings.
    float CurrentTimer = 0;  ///< Seconds since the last firing.
    bool IsDone = false;
};

/// Named timers, pumped once a frame on the main thread. A callback may add and destroy any timer, its own included.
class Timer {
public:
    /// In order of addition.
    static std::vector<Ref<TimerEvent>>& TimerEvents();

    /// A timer that a callback adds is advanced in the same frame.
    static void Update();

    /// Names need not be unique. Without one, the timer is named by a number.
    static Ref<TimerEvent> AddTimer(float spaceTime, bool isIgnoreTimeScale, int32_t callBackCount,
                                    std::optional<std::string> timerName, Callback callback);

    static Ref<TimerEvent> DelayCallBack(float delayTime, Callback callback);
    static Ref<TimerEvent> DelayCallBack(float delayTime, bool isIgnoreTimeScale, Callback callback);

    /// The forms without a count repeat until the timer is destroyed.
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, Callback callback);
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, Callback callback);
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, std::string timerName,
                                                   Callback callback);
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, int32_t callBackCount, Callback callback);
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int32_t callBackCount,
                                                   Callback callback);
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale, int32_t callBackCount,
                                                   std::string timerName, Callback callback);

    static bool GetIsExistTimer(std::string_view timerName);
    /// The first timer of that name; throws when there is none.
    static Ref<TimerEvent> GetTimer(std::string_view timerName);

    /// Warns about a timer that is not in the list.
    static void DestroyTimer(Ref<TimerEvent> timer, bool fireFirst = false);
    static void DestroyTimer(std::string_view timerName, bool fireFirst = false);
    static void DestroyAllTimer(bool fireFirst = false);

    static void ResetTimer(const Ref<TimerEvent>& timer);
    static void ResetTimer(std::string_view timerName);

    /// Whether the timer has neither ended nor been destroyed.
    static bool IsRunning(const Ref<TimerEvent>& timer);
};

}  // namespace VelKit
