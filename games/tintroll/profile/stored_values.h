#pragma once
// The kinds of remembered values: a bool (the integer 1 or 0), a 32-bit integer, a float, a text, and
// a date and time (text in a culture-invariant round-trip form, UTC to the nanosecond).

#include <chrono>
#include <optional>
#include <string>

#include "games/tintroll/profile/stored_value.h"

namespace tintroll {

class StoredBoolValue : public StoredValue<bool> {
public:
    StoredBoolValue(std::string id, DataStorage* d, bool defaultValue);

protected:
    void Store(const std::string& key, const bool& newVal) override;
    bool Read(const std::string& key, const bool& defaultValue) override;
};

class StoredIntValue : public StoredValue<int> {
public:
    StoredIntValue(std::string id, DataStorage* d, int defaultValue);

protected:
    void Store(const std::string& key, const int& newVal) override;
    int Read(const std::string& key, const int& defaultValue) override;
};

class StoredFloatValue : public StoredValue<float> {
public:
    StoredFloatValue(std::string id, DataStorage* d, float defaultValue);

protected:
    void Store(const std::string& key, const float& newVal) override;
    float Read(const std::string& key, const float& defaultValue) override;
};

class StoredStringValue : public StoredValue<std::string> {
public:
    StoredStringValue(std::string id, DataStorage* d, std::string defaultValue);

protected:
    void Store(const std::string& key, const std::string& newVal) override;
    std::string Read(const std::string& key, const std::string& defaultValue) override;
};

class StoredDateTimeValue : public StoredValue<std::chrono::system_clock::time_point> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // "2024-05-01T12:34:56.123456789Z".
    static std::string ToText(TimePoint t);
    // That form only, within the years the clock can hold; none for anything else.
    static std::optional<TimePoint> FromText(const std::string& text);

    // Text that does not parse is logged and reads as the default.
    StoredDateTimeValue(std::string id, DataStorage* d, TimePoint defaultValue);

protected:
    void Store(const std::string& key, const TimePoint& newVal) override;
    TimePoint Read(const std::string& key, const TimePoint& defaultValue) override;
};

// A switch fixed when it is made: setting it changes nothing.
class HardcodedBoolValue {
public:
    explicit HardcodedBoolValue(bool val) : val_(val) {}
    bool Value() const { return val_; }
    void SetValue(bool /*ignored*/) {}

private:
    bool val_;
};

}  // namespace tintroll
