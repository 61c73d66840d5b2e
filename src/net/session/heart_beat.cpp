/*
 * Sends a beat at a fixed interval and counts those that got no answer. `Init` hooks up the events
 * that reset the count, `startHeartBeat` replaces any running loop, and too high a count makes the
 * loop reconnect instead of sending.
 */
#include "net/session/heart_beat.h"

#include "framework/core/logging.h"
#include "framework/events/notification.h"
#include "net/session/json_request_data.h"
#include "net/session/socket_connect.h"
#include "platform/core/log.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void HeartBeat::Init() {
    for (const char* answer : {SessionEvents::MSG_HEART_BEAT, SessionEvents::EVENT_TYPE_SOCKET_SUCCESS}) {
        Notification::Listen(answer, {this, &HeartBeat::onHeartbeatBack}, Ref(this));
    }
}

void HeartBeat::startHeartBeat() {
    StopHeartBeat();
    heartRequest = std::make_shared<JsonRequestData>("heart_beat");
    heartRoutine = StartRoutine(SendHeartBeat());
}

void HeartBeat::StopHeartBeat() {
    std::exchange(heartRoutine, {}).Stop();
    heartRequest.reset();
}

Routine HeartBeat::SendHeartBeat() {
    while (heartRequest) {
        // Compares the count before raising it. From 0, beats go out at counts 0, 1 and 2; the
        // fourth turn sees 3 and reconnects, nine seconds after the first.
        if (timeoutNum++ > num) {
            VAZizev::Log("The heartbeat got no answer, and reconnects");
            SocketConnect::Instance()->reConnect();
        } else {
            heartRequest->Send();
        }
        co_await Seconds(delay);
    }
}

Routine HeartBeat::SendHeartBeatImmediate() {
    if (!heartRequest) co_return;
    // It runs on another component, which does not keep this one alive.
    const Ref<HeartBeat> self(this);
    Log::Info("Probing the hall session");
    heartRequest->Send();
    // An answer resets this to 0. A regular beat within the second only raises it, hence the `>=`
    // below.
    timeoutNum = num;
    co_await Seconds(1);

    Log::Info("Unanswered beats after the probe: {}", timeoutNum.load());
    // A beat that was stopped meanwhile belongs to a session that was closed on purpose, or replaced.
    if (timeoutNum >= num && heartRequest) {
        SocketConnect::Instance()->reConnect();
        // Otherwise the regular loop could soon reconnect a second time.
        timeoutNum = 0;
    }
    co_await NextFrame();
}

}  // namespace Halmora
