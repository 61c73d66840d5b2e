/*
 * Pins down how a DateTime is read, shown and reckoned with in the device's time zone, which a
 * test picks through TZ before it touches any local time. A stepped clock makes the current moment
 * a known one.
 */
#include "platform/core/date_time.h"

#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "platform/core/format.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kLeapDayEvening = 1'709'226'187'045;  // 2024-02-29 17:03:07.045 UTC

TEST(DateTime, IsShownInTheDevicesZone) {
    // POSIX zones give what must be added to reach UTC, so CST-8 runs eight hours ahead of it and
    // the date is already 1 March.
    setenv("TZ", "CST-8", 1);
    Clock::UseSteppedTime(kLeapDayEvening);
    const DateTime now = DateTime::Now();
    EXPECT_EQ(Format("{0:[HH:mm:ss.fff]} {0:yy年M月d日 zzz}", now), "[01:03:07.045] 24年3月1日 +08:00");
    EXPECT_EQ(DateTime::UtcNow().ToText("yyyyMMdd hh"), "20240229 05");
    EXPECT_EQ(now.DayOfWeek(), 5);
    EXPECT_EQ(now - now.Date(), 1h + 3min + 7045ms);
    // One millisecond before the epoch has to round down to the earlier second, not towards zero.
    EXPECT_EQ(DateTime::Utc(-1).ToText(), "1969-12-31 23:59:59");
}

TEST(DateTime, ReadsALocalTimeOnEitherSideOfAClockChange) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Clocks jump from 02:00 to 03:00 that day, so the two readings are 07:30 and 06:30 UTC.
    EXPECT_EQ(DateTime::Parse("2024-03-10 03:30:00") - DateTime::Parse("2024-03-10 01:30:00"), 1h);
    // An offset in the text wins over TZ: 13:33:07.045 plus 3:30 is 17:03:07.045 UTC.
    EXPECT_EQ(DateTime::Parse("20240229133307.045-03:30", "yyyyMMddHHmmss.fffzzz").UnixMilliseconds(), kLeapDayEvening);
}

TEST(DateTime, RefusesWhatNoCalendarHas) {
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-1-01 00:00:00", "2024-01-01 24:00:00", "2024-01-01 00:00",
                            "2024-01-01 00:00:00 ", "2024/01/01 00:00:00"}) {
        EXPECT_THROW(DateTime::Parse(bad), FormatError) << bad;
    }
    EXPECT_THROW(DateTime::Local(INT64_MAX), ArgumentError);
    EXPECT_THROW(DateTime() + std::chrono::milliseconds::max(), ArgumentError);
}

}  // namespace
}  // namespace Platform
