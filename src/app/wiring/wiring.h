#pragma once

/// Each function gives one floor what it needs from the floors above it, before the first scene loads.
namespace Halmora {

void WirePlatform();
void WireFramework();
void WireNet();
void WireBoot();
void WireFishing();
void WirePresentation();

}  // namespace Halmora
