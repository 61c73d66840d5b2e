/*
 * Connects the hall's to-do tasks to their surroundings: three jump actions are registered by
 * name, a message's "result" is pushed as tasks, and the hiding of a window that IsActionOver
 * accepts triggers the next try.
 */
#include "mahjong/hall/todo/todo_task_wrapper.h"

#include "framework/ui/ui_base.h"
#include "mahjong/features/hub/jump_actions.h"

namespace Halmora {

void TodoTaskWrapper::Init() {
    RegisterAction(Platform::Make<Jump2QRKViewAction>(Todo2QRKView));
    RegisterAction(Platform::Make<Jump2WEVAViewAction>(Todo2WEVAView));
    RegisterAction(Platform::Make<JumpStandardMatchAction>(TodoOpenTargetMatch));
}

void TodoTaskWrapper::OnTodoTaskMsgHandler(const Json& message) {
    PushTasks(Platform::RequireMember(message, "result"));
}

void TodoTaskWrapper::OnWindowStateChange(Args args) {
    const bool isShown = args[0].As<bool>();
    if (!isShown && IsActionOver(args[1].As<VelKit::UIBase&>().UIName())) TryTodoTask();
}

}  // namespace Halmora
