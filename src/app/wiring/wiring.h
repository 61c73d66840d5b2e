#pragma once

/// Each function gives one floor what it needs from the floors above it, before the first scene loads.
namespace Halmora {

void WirePlatform();
void WireFramework();
void WireNet();
/// The ports of the framework and the network floor that lead to the boot floor.
void WireToBoot();
void WireBoot();
/// The ports of the lower floors that lead to the fishing shell.
void WireToFishing();
void WireFishing();
void WirePresentation();
void WireFishingKit();
void WireMahjong();

}  // namespace Halmora
