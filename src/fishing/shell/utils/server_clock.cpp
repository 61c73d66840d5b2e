#include "fishing/shell/utils.h"

namespace Fish {

using namespace Platform;

namespace {

// Both in milliseconds. They outlive the tear-down.
int64_t timeDifferences = 0;  ///< The server's time less the device's.
int64_t serverStartTime = 0;

/// A server's number may be anything. Bounded like this, no sum of times overflows.
int64_t ToMilliseconds(double seconds) { return Truncate<int64_t>(std::clamp(seconds * 1000, -1e18, 1e18)); }

}  // namespace

void Utils::SetServerTime(double serverNowTime, double startTime) {
    timeDifferences = ToMilliseconds(serverNowTime) - Tick();
    if (startTime > 0) serverStartTime = ToMilliseconds(startTime);
}

int64_t Utils::GetServerNowTime() { return Tick() + timeDifferences; }

int64_t Utils::GetServerStartTime() { return serverStartTime; }

double Utils::GetServerTimeElapse(double serverNowTime) {
    if (serverNowTime > 0) return serverNowTime - static_cast<double>(serverStartTime) * 0.001;
    return static_cast<double>(GetServerNowTime() - serverStartTime) * 0.001;
}

DateTime Utils::GetServerDateTime() { return DateTime::Local(GetServerNowTime()); }

Wait Utils::WaitUntilServerTime(int64_t endTime) {
    return Until([endTime] { return GetServerNowTime() >= endTime; });
}

std::string Utils::GetTimeStampStr() { return ToText(GetTimeStamp()); }

DateTime Utils::GetDateTime(int32_t timeStamp) { return DateTime::Utc(timeStamp * int64_t{1000}); }

DateTime Utils::GetDateTime(std::string_view timeStamp) { return Timestamp2Date(Parse<int64_t>(timeStamp)); }

DateTime Utils::Timestamp2Date(int64_t time) { return DateTime::Local(ToMilliseconds(static_cast<double>(time))); }

}  // namespace Fish
