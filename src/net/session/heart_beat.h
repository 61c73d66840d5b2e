#pragma once

#include <atomic>
#include <memory>

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

class JsonRequestData;

/// Keeps the hall session alive, and has it reconnect when the server has gone silent. Any frame counts as an answer.
class HeartBeat : public VelKit::ComponentSingleton<HeartBeat> {
public:
    static constexpr int32_t num = 2;  ///< With more unanswered beats than this, a beat reconnects instead.
    static constexpr float delay = 3;  ///< Seconds between beats.

    /// Starts to listen for answers. Called once, at start-up.
    void Init();

    /// Starts over, with the ids that the account session holds now. A new connection stops the beat.
    void startHeartBeat();
    void StopHeartBeat();

    /// The probe: one beat, and a reconnect unless a frame comes within a second. Nothing while the beat is stopped.
    Platform::Routine SendHeartBeatImmediate();

    /// Runs on the receive thread too.
    void onHeartbeatBack(Args) { timeoutNum = 0; }

private:
    Platform::Routine SendHeartBeat();

    std::atomic<int32_t> timeoutNum = 0;  ///< Beats since the last answer.
    Platform::RoutineHandle heartRoutine;
    std::shared_ptr<JsonRequestData> heartRequest;
};

}  // namespace Halmora
