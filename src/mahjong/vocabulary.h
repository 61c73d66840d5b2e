#pragma once

#include "framework/events/notification.h"
#include "net/vocabulary.h"

/// The words of the floors below that nearly every declaration of the mahjong hall uses.
namespace Halmora {

using VelKit::Notification;

}  // namespace Halmora
