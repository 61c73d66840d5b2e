#include "fishing/shell/utils.h"

namespace Fish {

using namespace Platform;

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

int64_t SecondsUntil(const DateTime& end) { return (end - DateTime::Now()).count() / 1000; }

std::string MonthDayAndTime(std::string_view date) {
    return Format("{0}月{1}日{2}", Parse<int>(Substring(date, 5, 2)), Parse<int>(Substring(date, 8, 2)),
                  Substring(date, 11, 5));
}

std::string Range(int64_t first, int64_t last, std::string_view pattern) {
    return Utils::Timestamp2Date(first).ToText(pattern) + "-" + Utils::Timestamp2Date(last).ToText(pattern);
}

}  // namespace

std::string Utils::CalcCountdown(std::string_view endTime) {
    const int64_t left = SecondsUntil(DateTime::Parse(endTime));
    return left > 0 ? Format("{0}天{1}", left / kDay, FormatCountdown(left % kDay)) : "";
}

std::string Utils::CalcDayLeft(std::string_view startTime, int week) {
    const DateTime end = DateTime::Parse(startTime) + std::chrono::weeks(week);
    if (DateTime::Now() >= end) return "";
    return Config::StrFormat("{0}天", (SecondsUntil(end) + kDay - 1) / kDay);
}

std::string Utils::CalcLeftTime(std::string_view endTime) {
    const int64_t left = Parse<int32_t>(endTime) - GetCurrentTimeTicks();
    if (left <= 0) return "";
    return left >= kDay ? Config::StrFormat("string_Xtian2", left / kDay) : "\n" + FormatCountdown(left);
}

std::string Utils::FormatDate(std::string_view start, std::string_view end) {
    return MonthDayAndTime(start) + "-" + MonthDayAndTime(end);
}

std::string Utils::Timestamp2Date(int64_t time1, int64_t time2) { return Range(time1, time2, "MM月dd日"); }

std::string Utils::Timestamp2Range(int64_t time1, int64_t time2) { return Range(time1, time2, "yyyy.MM.dd"); }

std::string Utils::SetStampToDay(int64_t stamp) { return Timestamp2Date(stamp).ToText("yyyyMMdd"); }

std::string Utils::SetStampToDayWithRi(int64_t stamp) { return Timestamp2Date(stamp).ToText("yyyy年MM月dd日"); }

std::string Utils::FormatCountdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Utils::FormatCountdown2(int64_t seconds) {
    // Exactly one unit is shown in the next smaller: "24h:0m".
    const auto take = [&seconds](int64_t unit) {
        return seconds > unit ? std::exchange(seconds, seconds % unit) / unit : 0;
    };
    const int64_t days = take(kDay);
    const int64_t hours = take(kHour);
    const int64_t minutes = take(kMinute);
    if (days > 0) return fmt::format("{}d:{}h:{}m", days, hours, minutes);
    if (hours > 0) return fmt::format("{}h:{}m", hours, minutes);
    return minutes > 0 ? fmt::format("{}m:{}s", minutes, seconds) : fmt::format("{}s", seconds);
}

std::string Utils::FormatTime(int leftTime) { return Format("{0:D2}:{1:D2}", leftTime / kMinute, leftTime % kMinute); }

}  // namespace Fish
