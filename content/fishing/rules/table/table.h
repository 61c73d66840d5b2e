#pragma once

#include "table/bullets.h"
#include "table/seats.h"

namespace HotGame {

/// The scene "game". It asks the server for a table that suits the screen, sets the scene up from the answer, and has
/// the menu. Whenever the screen changes it asks again, since the paths are measured in the view.
class Table : public Behaviour {
public:
    void OnStart() override;

private:
    /// Sends a heartbeat, or gives up on a server that has stopped answering.
    void Beat();
    void OnCanvasChange(Args);
    void FitCameras(Vec2 canvasSize);
    void OnEntered(const TableMessage& table);
    void BindMenu();
    void AskToLeave();

    Vec2 fittedSize{0};
    int32_t unanswered = 0;    ///< Requests for a table. Only the answer to the last suits the screen.
    bool isHeard = true;       ///< A keep-alive has come since the last beat.
    int32_t silentBeats = 0;   ///< Beats in a row that no keep-alive answered.
    int32_t waitingBeats = 0;  ///< Beats in a row while a request for a table was unanswered.
};

}  // namespace HotGame
