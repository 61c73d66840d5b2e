#pragma once

#include "platform/scene/routine.h"

/// The rules' side of the event sound. The names of the sounds are in "Sound/EventMap.soundmap".
namespace HotGame::Sounds {

/// Answers the shell's sound events, until the tear-down.
void Listen();

/// Loads the bank, unless an earlier visit has.
Platform::Routine Load();

}  // namespace HotGame::Sounds
