#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// What a calendar and a clock on the wall show.
struct DateFields {
    int year = 1970;
    int month = 1;  ///< From 1.
    int day = 1;    ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateFields&) const = default;
};

/// An instant of the years 1 to 9999, with the zone offset in which it is shown. Comparing and subtracting go by the
/// instant. Making one outside those years, or from fields that no calendar has, throws `ArgumentError`.
///
/// A pattern is made of yyyy, yy, MM, M, dd, d, HH, H, hh, h (12-hour), mm, m, ss, s, f to fff, and zzz ("+08:00").
/// Every other character stands for itself.
class DateTime {
public:
    static constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";

    /// The start of 1970, in UTC.
    DateTime() = default;
    DateTime(int64_t unixMilliseconds, std::chrono::seconds offset);

    /// The platform clock's time, in the device's zone or in UTC.
    static DateTime Now();
    static DateTime UtcNow();

    static DateTime Local(int64_t unixMilliseconds);
    static DateTime Local(const DateFields& fields);
    static DateTime Utc(int64_t unixMilliseconds) { return {unixMilliseconds, {}}; }
    static DateTime Utc(const DateFields& fields);

    /// Reads a text that follows the pattern exactly. Without "zzz" it is a local time. Throws `FormatError`.
    static DateTime Parse(std::string_view text, std::string_view pattern = kDefaultPattern);
    static std::optional<DateTime> TryParse(std::string_view text, std::string_view pattern = kDefaultPattern);

    int64_t UnixMilliseconds() const { return instant.count(); }
    int64_t UnixSeconds() const { return std::chrono::floor<std::chrono::seconds>(instant).count(); }
    std::chrono::seconds Offset() const { return offset; }

    DateFields Fields() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The midnight that began this day, at the same offset.
    DateTime Date() const;

    /// An empty pattern means the default one.
    std::string ToText(std::string_view pattern = kDefaultPattern) const;

    /// These keep the offset.
    DateTime operator+(std::chrono::milliseconds span) const;
    DateTime operator-(std::chrono::milliseconds span) const { return *this + -span; }

    std::chrono::milliseconds operator-(const DateTime& other) const { return instant - other.instant; }
    bool operator==(const DateTime& other) const { return instant == other.instant; }
    std::strong_ordering operator<=>(const DateTime& other) const { return instant <=> other.instant; }

private:
    std::chrono::milliseconds instant{};
    std::chrono::seconds offset{};
};

}  // namespace Platform
