#pragma once

#include <cstdint>

namespace Halmora {

/// The argument of "GAME_STATE_CHANGE". `LAUNCH` and `TABLE` are only names for the scripts: no state has them.
enum class GameStates : int32_t { LAUNCH, LOADING, LOADINGEND, LOGIN, HALL, TABLE };

/// Raises "GAME_STATE_CHANGE", so the change happens inside the call.
void RequestGameState(GameStates state);

}  // namespace Halmora
