/*
 * Defines the shared table and player state, false or zero at start.
 */
#include "fishing/shell/game.h"

namespace Fish {

bool Game::playing = false;
int64_t Game::tableId = 0;
int32_t Game::seatId = 0;
int64_t Me::userId = 0;

}  // namespace Fish
