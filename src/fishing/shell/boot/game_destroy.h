#pragma once

namespace Fish {

/// Removes the fishing game from the app, whatever point its start-up has reached, so that the next entry starts from
/// nothing. The two are called in this order, in one frame or in two.
struct GameDestroy {
    /// Empties the game's stores and buses, and closes its socket. Its root objects go at the end of the frame, and the
    /// rules' `Destroy` runs with them: on the way back to the hall, that is after the packages are gone.
    static void DestroyAll();
    /// Ends the update flow, the services under it and both packages.
    static void DestroyPlatformServices();
};

}  // namespace Fish
