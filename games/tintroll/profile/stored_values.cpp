/*
 * Joins each kind of stored value to the matching DataStorage overload. Construction reads the key
 * once into the cache through Read, and later changes reach the storage through Store. Dates have
 * no storage type of their own, so they travel as fixed-width text: ToText writes it, and FromText
 * accepts it back only after checking form, calendar and clock range.
 */
#include "games/tintroll/profile/stored_values.h"

#include <cstdio>

#include "engine/core/log.h"
#include "games/tintroll/profile/data_storage.h"

namespace tintroll {

StoredBoolValue::StoredBoolValue(std::string id, DataStorage* d, bool defaultValue)
    : StoredValue(std::move(id), d, defaultValue) {
    ReadOnce();
}
void StoredBoolValue::Store(const std::string& key, const bool& newVal) {
    Storage().SetValue(key, newVal);
}
bool StoredBoolValue::Read(const std::string& key, const bool& defaultValue) {
    return Storage().GetValue(key, defaultValue);
}

StoredIntValue::StoredIntValue(std::string id, DataStorage* d, int defaultValue)
    : StoredValue(std::move(id), d, defaultValue) {
    ReadOnce();
}
void StoredIntValue::Store(const std::string& key, const int& newVal) {
    Storage().SetValue(key, newVal);
}
int StoredIntValue::Read(const std::string& key, const int& defaultValue) {
    return Storage().GetValue(key, defaultValue);
}

StoredFloatValue::StoredFloatValue(std::string id, DataStorage* d, float defaultValue)
    : StoredValue(std::move(id), d, defaultValue) {
    ReadOnce();
}
void StoredFloatValue::Store(const std::string& key, const float& newVal) {
    Storage().SetValue(key, newVal);
}
float StoredFloatValue::Read(const std::string& key, const float& defaultValue) {
    return Storage().GetValue(key, defaultValue);
}

StoredStringValue::StoredStringValue(std::string id, DataStorage* d, std::string defaultValue)
    : StoredValue(std::move(id), d, std::move(defaultValue)) {
    // The parameter has been moved from by now; ReadOnce uses the copy of the default kept in the
    // base.
    ReadOnce();
}
void StoredStringValue::Store(const std::string& key, const std::string& newVal) {
    Storage().SetValue(key, newVal);
}
std::string StoredStringValue::Read(const std::string& key, const std::string& defaultValue) {
    return Storage().GetValue(key, defaultValue);
}

std::string StoredDateTimeValue::ToText(TimePoint t) {
    using namespace std::chrono;
    // Counted apart as seconds and their nanoseconds: the day's start in nanoseconds can lie before
    // the clock's first moment.
    const long long count = duration_cast<nanoseconds>(t.time_since_epoch()).count();
    // Division rounds toward zero, so moments before 1970 leave a negative fraction. One
    // nanosecond before the epoch gives whole 0 and fraction -1, which the step below turns into
    // -1 and 999999999.
    long long whole = count / 1'000'000'000, fraction = count % 1'000'000'000;
    if (fraction < 0) {
        fraction += 1'000'000'000;
        --whole;
    }
    // Floor picks the earlier day for negative seconds too, which keeps the time of day from going
    // negative: second -1 falls on 1969-12-31, and the clock gets 86399 s, or 23:59:59.
    const sys_days day = floor<days>(sys_seconds(seconds(whole)));
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> clock(seconds(whole) - day.time_since_epoch());
    char text[64];
    // The padded fields always add up to 30 characters for a four-digit year, the length FromText
    // insists on.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%09lldZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), fraction);
    return text;
}

std::optional<StoredDateTimeValue::TimePoint> StoredDateTimeValue::FromText(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    long long fraction = 0;
    // The count of 7 covers only the numbers. The closing Z is proved by consumed, which %n sets
    // only once the Z has matched; otherwise it is still 0.
    if (text.size() != 30 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%9lldZ%n", &y, &mo, &d, &h, &mi,
                                         &s, &fraction, &consumed) != 7 ||
        consumed != 30)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The calendar check refuses days that fit the digits but do not exist, such as 2023-02-29.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || fraction < 0) return std::nullopt;
    // Whole seconds first: four-digit years reach past what the clock's nanoseconds can count.
    const seconds whole = sys_days(ymd).time_since_epoch() + hours(h) + minutes(mi) + seconds(s);
    const system_clock::duration latest = TimePoint::max().time_since_epoch();
    // Rounded inward at both ends, so a whole second that passes converts to the clock's unit
    // without overflow.
    if (whole < ceil<seconds>(TimePoint::min().time_since_epoch()) || whole > floor<seconds>(latest))
        return std::nullopt;
    const auto base = duration_cast<system_clock::duration>(whole);
    const auto part = duration_cast<system_clock::duration>(nanoseconds(fraction));
    // Compared by subtraction because base + part could itself overflow. On a 64-bit nanosecond
    // clock the last moment is 9223372036.854775807 s, so that second with a fraction of .9 is
    // refused here.
    if (base > latest - part) return std::nullopt;
    return TimePoint(base + part);
}

StoredDateTimeValue::StoredDateTimeValue(std::string id, DataStorage* d, TimePoint defaultValue)
    : StoredValue(std::move(id), d, defaultValue) {
    ReadOnce();
}
void StoredDateTimeValue::Store(const std::string& key, const TimePoint& newVal) {
    Storage().SetValue(key, ToText(newVal));
}
StoredDateTimeValue::TimePoint StoredDateTimeValue::Read(const std::string& key,
                                                         const TimePoint& defaultValue) {
    // The default goes in as text, so a missing key takes the same parsing path as a stored one.
    const std::string text = Storage().GetValue(key, ToText(defaultValue));
    if (std::optional<TimePoint> t = FromText(text)) return *t;
    engine::Log::Error("StoredDateTimeValue: '" + key + "' holds no date and time; the default stands");
    return defaultValue;
}

}  // namespace tintroll
