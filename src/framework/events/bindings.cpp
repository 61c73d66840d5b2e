/*
 * Describes the event bus, the event names and EventForward to scripts, under the names given as
 * strings. The constant at the end hands the describing function to Bindings during static
 * initialisation, so no other code has to call it.
 */
#include "framework/events/event_forward.h"
#include "framework/events/events.h"
#include "framework/events/notification.h"
#include "framework/events/script_arguments.h"
#include "platform/core/describe.h"

namespace VelKit {

using namespace Platform;

namespace {

void DescribeEvents() {
    // Trigger and Post go through lambdas that unpack a lone list: [[1, 2]] reaches the listeners
    // as 1 and 2, while [[1, 2], 3] stays two arguments.
    DescribeNamespace("Notification")
        .StaticMethod("Listen", &Notification::Listen, {nullptr})
        .StaticMethod("Remove", &Notification::Remove, {nullptr})
        .StaticMethod("RemoveAll", &Notification::RemoveAll)
        .StaticMethod("Update", &Notification::Update)
        .StaticMethod("ClearAllEvent", &Notification::ClearAllEvent)
        .StaticMethod("ClearLuaAllEvent", &Notification::ClearLuaAllEvent)
        .StaticMethod("Trigger",
                      [](std::string_view name, Args args) { Notification::Trigger(name, SpreadArguments(args)); })
        .StaticMethod("Post",
                      [](std::string name, Args args) { Notification::Post(std::move(name), SpreadArguments(args)); });

    auto names = DescribeNamespace("Events");
    for (const char* name : {Events::GAME_STATE_CHANGE, Events::EVENT_WINDOW_STATE_CHANGE,
                             Events::EVENT_WINDOW_STATE_CHANGE_LUA_MAIN, Events::USER_LOGIN_SUCCESS}) {
        // One text serves as both name and value, which works because each of these constants is
        // spelled like its own identifier.
        names.Constant(name, name);
    }

    Describe<EventForward, Component>("EventForward")
        .Field("Target", &EventForward::Target)
        .State("SuccessAction", &EventForward::SuccessAction)
        .StaticMethod("Bind", &EventForward::Bind, {nullptr})
        .Method("OnPointerClick", &EventForward::OnPointerClick);
}

const Bindings kBindings(DescribeEvents);

}  // namespace
}  // namespace VelKit
