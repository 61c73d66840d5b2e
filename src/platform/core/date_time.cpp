/*
 * Holds a moment as milliseconds from 1970 together with an offset from UTC, and turns it into
 * calendar fields and text and back. Calendar arithmetic is done on the wall time, which is the
 * instant plus the offset. Parsing and formatting both split a pattern into runs of one repeated
 * character and share the table from letters to fields. The current time comes from `Clock`, so
 * stepped time governs it too.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <ctime>
#include <mutex>

#include "platform/core/clock.h"
#include "platform/core/numbers.h"

namespace Platform {
namespace {

using namespace std::chrono;

// Both bounds are inclusive and apply to the wall time, so the constructor shifts them by the
// offset.
constexpr int64_t kEarliest = -62'135'596'800'000;
constexpr int64_t kLatest = 253'402'300'799'999;

bool IsValid(const DateFields& f) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are checked before the calendar sees the numbers, since its types do not keep
    // values far outside them. The calendar then refuses days such as 30 February.
    return within(f.year, 1, 9999) && within(f.month, 1, 12) && within(f.day, 1, 31) && within(f.hour, 0, 23) &&
           within(f.minute, 0, 59) && within(f.second, 0, 59) && within(f.millisecond, 0, 999) &&
           (year(f.year) / f.month / f.day).ok();
}

seconds LocalOffsetAt(int64_t unixMilliseconds) {
    // Rounds down, so that 1 ms before 1970 falls in second -1 and not in second 0.
    const time_t time = floor<seconds>(milliseconds(unixMilliseconds)).count();
    tm parts{};
    // The C library locks its zone by means that a race detector cannot see, and any thread may log the time.
    static std::mutex zone;
    const std::scoped_lock lock(zone);
    tzset();
    localtime_r(&time, &parts);
    return seconds(parts.tm_gmtoff);
}

/// Takes the leading run of one character off the pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. "yyyy-MM" gives "yyyy", then "-", then "MM".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// The field that a letter of a pattern stands for, or null.
int* FieldFor(char letter, DateFields& fields) {
    switch (letter) {
        case 'y': return &fields.year;
        case 'M': return &fields.month;
        case 'd': return &fields.day;
        case 'H':
        case 'h': return &fields.hour;
        case 'm': return &fields.minute;
        case 's': return &fields.second;
        case 'f': return &fields.millisecond;
        default: return nullptr;
    }
}

/// Milliseconds in the last digit of a run of "f".
int FractionUnit(std::string_view run) { return run.size() == 1 ? 100 : run.size() == 2 ? 10 : 1; }

std::optional<int> TakeDigits(std::string_view& text, size_t fewest, size_t most) {
    // When the text is digits to its end, the search gives `npos` and the text's size decides.
    // Digits beyond `most` stay for the next run.
    const size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    const auto value = count >= fewest ? TryParse<int>(text.substr(0, count)) : std::nullopt;
    // The digits are gone even when there were too few, so a caller must give up on a null result.
    text.remove_prefix(count);
    return value;
}

bool Take(std::string_view& text, std::string_view expected) {
    const bool found = text.starts_with(expected);
    if (found) text.remove_prefix(expected.size());
    return found;
}

std::optional<minutes> TakeOffset(std::string_view& text) {
    // A missing sign is noted as 0 and refused below, with the other missing parts. The sign
    // covers the minutes too: "-05:30" is -330 minutes.
    const int sign = Take(text, "-") ? -1 : Take(text, "+") ? 1 : 0;
    const auto wholeHours = TakeDigits(text, 2, 2);
    const auto extraMinutes = Take(text, ":") ? TakeDigits(text, 2, 2) : std::nullopt;
    if (sign == 0 || !wholeHours || !extraMinutes) return std::nullopt;
    return sign * (hours(*wholeHours) + minutes(*extraMinutes));
}

}  // namespace

DateTime::DateTime(int64_t unixMilliseconds, seconds offset) : instant(unixMilliseconds), offset(offset) {
    const int64_t shift = milliseconds(offset).count();
    // The offset is taken from the bounds, not added to the instant, because an extreme instant
    // would overflow.
    if (unixMilliseconds < kEarliest - shift || unixMilliseconds > kLatest - shift) {
        throw ArgumentError("{} ms from 1970 lies outside the calendar", unixMilliseconds);
    }
}

DateTime DateTime::Now() { return Local(Clock::UtcMilliseconds()); }
DateTime DateTime::UtcNow() { return Utc(Clock::UtcMilliseconds()); }

DateTime DateTime::Local(int64_t unixMilliseconds) { return {unixMilliseconds, LocalOffsetAt(unixMilliseconds)}; }

DateTime DateTime::Local(const DateFields& fields) {
    // The offset depends on the instant and the instant on the offset, so a first guess is refined once.
    const int64_t wall = Utc(fields).UnixMilliseconds();
    // In a zone that goes from +1 to +2 at 01:00 UTC, a wall time of 01:30 first reads as 01:30
    // UTC and gets +2. The guess is then 23:30 UTC the day before, where the offset is +1, and the
    // result is 00:30 UTC, as it should be.
    const int64_t guess = wall - milliseconds(LocalOffsetAt(wall)).count();
    const seconds offset = LocalOffsetAt(guess);
    return {wall - milliseconds(offset).count(), offset};
}

DateTime DateTime::Utc(const DateFields& f) {
    if (!IsValid(f)) {
        throw ArgumentError("{}-{}-{} {}:{}:{} is not a date and time", f.year, f.month, f.day, f.hour, f.minute,
                            f.second);
    }
    const auto midnight = sys_days(year(f.year) / f.month / f.day).time_since_epoch();
    return Utc(
        (midnight + hours(f.hour) + minutes(f.minute) + seconds(f.second) + milliseconds(f.millisecond)).count());
}

DateTime DateTime::Parse(std::string_view text, std::string_view pattern) {
    const auto parsed = TryParse(text, pattern);
    if (!parsed) throw FormatError("\"{}\" is not a date of the form {}", text, pattern);
    return *parsed;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, std::string_view pattern) {
    DateFields fields;
    std::optional<minutes> offset;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (int* field = FieldFor(run.front(), fields)) {
            // A single letter takes one or two digits, so "H" reads both "7" and "17". A lone "f"
            // takes just one, and "yyyy" exactly four. "25" read by "ff" becomes 250 ms.
            const auto value = TakeDigits(text, run.size(), run == "f" ? 1 : std::max<size_t>(run.size(), 2));
            if (!value) return std::nullopt;
            *field = run.front() == 'f' ? *value * FractionUnit(run) : run == "yy" ? 2000 + *value : *value;
        } else if (run == "zzz") {
            offset = TakeOffset(text);
            if (!offset) return std::nullopt;
        } else if (!Take(text, run)) {
            return std::nullopt;
        }
    }
    // Text left over after the pattern is a failure. Fields that the pattern does not name keep
    // their initial values and are checked too.
    if (!text.empty() || !IsValid(fields)) return std::nullopt;
    // The fields are wall time, so 12:00 with "+02:00" becomes the instant 10:00 UTC and keeps its
    // offset. Without an offset in the pattern, the local zone decides.
    return offset ? DateTime((Utc(fields).instant - *offset).count(), *offset) : Local(fields);
}

DateFields DateTime::Fields() const {
    const sys_time<milliseconds> wall(instant + offset);
    // Rounding down keeps the time of day positive before 1970: at offset 0, the instant -1 ms is
    // 23:59:59.999 on the day before.
    const sys_days midnight = floor<days>(wall);
    const year_month_day date(midnight);
    const hh_mm_ss time(wall - midnight);
    const auto count = [](auto span) { return static_cast<int>(span.count()); };
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = count(time.hours()),
            .minute = count(time.minutes()),
            .second = count(time.seconds()),
            .millisecond = count(time.subseconds())};
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday is 6.
    return static_cast<int>(weekday(sys_days(floor<days>(instant + offset))).c_encoding());
}

// The day is cut off in wall time and then shifted back: 01:00 at +02:00 gives midnight of that
// day, which is 22:00 UTC the day before. The offset stays as it was, even if the zone had another
// at midnight.
DateTime DateTime::Date() const { return {milliseconds(floor<days>(instant + offset) - offset).count(), offset}; }

std::string DateTime::ToText(std::string_view pattern) const {
    if (pattern.empty()) pattern = kDefaultPattern;
    DateFields fields = Fields();
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const int* field = FieldFor(run.front(), fields)) {
            int value = run == "yy" ? *field % 100 : *field;
            // Puts the hour on a twelve-hour clock: 0 and 12 give 12, and 13 gives 1.
            if (run.front() == 'h') value = (value + 11) % 12 + 1;
            // Cuts off and does not round: 278 ms is 2 for "f" and 27 for "ff".
            if (run.front() == 'f') value /= FractionUnit(run);
            // The length of the run is a least width, so "M" writes 3 as "3" and 12 in full.
            text += fmt::format("{:0{}}", value, run.size());
        } else if (run == "zzz") {
            // The parts of a negative span come out positive, so the sign is written separately.
            const hh_mm_ss span(offset);
            text += fmt::format("{}{:02}:{:02}", span.is_negative() ? '-' : '+', span.hours().count(),
                                span.minutes().count());
        } else {
            text += run;
        }
    }
    return text;
}

DateTime DateTime::operator+(milliseconds span) const {
    // Any span longer than the calendar leaves it, so holding the span to that length only keeps the sum in range.
    constexpr int64_t kLongest = kLatest - kEarliest + 1;
    // A span that was cut still lands outside the calendar, and the constructor then throws. The
    // offset is kept, even when the sum crosses a change of the zone's clocks.
    return {instant.count() + std::clamp<int64_t>(span.count(), -kLongest, kLongest), offset};
}

}  // namespace Platform
