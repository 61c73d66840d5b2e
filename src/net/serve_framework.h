#pragma once

namespace Halmora {

/// Fills the members of `FrameworkPorts` that this floor answers: the configuration and the native services. The app
/// calls it, and so does any test that runs this floor.
void ServeFramework();

}  // namespace Halmora
