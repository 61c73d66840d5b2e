#include "net/native/gps.h"

#include "framework/core/logging.h"
#include "platform/host/sensors.h"

namespace Halmora {

using namespace Platform;
using VelKit::VAZizev;

namespace {

constexpr float kMetres = 10;
constexpr int kMostSeconds = 20;

}  // namespace

void GPS::StartGPS(Located callback) {
    curAction = std::move(callback);
    StartRoutine(Locate());
}

Routine GPS::Locate() {
    Location& location = Location::Current();
    if (!location.locationEnabled) co_return VAZizev::Log("用户没有开启定位权限");

    location.Start(kMetres, kMetres);
    int budget = kMostSeconds;
    for (; location.GetStatus() == Location::Status::Initializing && budget > 0; --budget) co_await Seconds(1);
    if (budget == 0) co_return VAZizev::Log("定位超时");
    if (location.GetStatus() == Location::Status::Failed) co_return VAZizev::Log("定位失败");

    if (curAction) curAction(location.latitude, location.longitude);
    location.Stop();
    co_await NextFrame();
}

}  // namespace Halmora
