#pragma once

#include <string>

/// The player's stay in the game, across its scenes.
namespace HotGame::Visit {

/// What every scene needs first: its name in `Global`, and the popup layer.
void OpenScene(const std::string& name);

/// From now on, the loss of the game server ends the visit.
void WatchConnection();

/// Goes back to the hall, which wants the screen in landscape.
void Leave();
/// Tells the player why, and then leaves.
void Abandon(const std::string& reason);

}  // namespace HotGame::Visit
