#include "boot/update/flow_node.h"

#include "framework/core/logging.h"
#include "framework/events/notification.h"
#include "net/native/ga_manager.h"
#include "platform/core/clock.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

void FlowNode::OnEnter() {
    VAZizev::Log("{0} entered at {1} s", Name, Clock::RealTime());
    if (!logEvent.empty()) GaManager::SendTecLog(logEvent);
    if (state) Notification::Trigger(FlowEvents::kStatesChange, {*state});
    Begin();
}

void FlowNode::OnExit() {
    work.Stop();
    VAZizev::Log("{0} left at {1} s", Name, Clock::RealTime());
}

}  // namespace Halmora
