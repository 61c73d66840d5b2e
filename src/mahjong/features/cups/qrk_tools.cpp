/*
 * Chooses a pair of units by the length of the duration and writes it as Chinese text.
 */
#include "mahjong/features/cups/qrk_tools.h"

#include "platform/core/numbers.h"

namespace Halmora {

using namespace Platform;

std::string QRKTools::GetTime(double seconds) {
    constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86'400;
    if (seconds < kMinute) return ToText(seconds) + "秒";

    const auto inUnits = [whole = Truncate<int64_t>(seconds)](int64_t large, const char* largeName, int64_t small,
                                                              const char* smallName) {
        // For 3725 seconds in hours and minutes, 3725 / 3600 is 1 and the remaining 125 / 60 is 2;
        // the last 5 seconds are dropped.
        const int64_t rest = whole % large / small;
        return ToText(whole / large) + largeName + (rest == 0 ? "" : ToText(rest) + smallName);
    };
    if (seconds < kHour) return inUnits(kMinute, "分", 1, "秒");
    return seconds < kDay ? inUnits(kHour, "小时", kMinute, "分") : inUnits(kDay, "天", kHour, "小时");
}

}  // namespace Halmora
