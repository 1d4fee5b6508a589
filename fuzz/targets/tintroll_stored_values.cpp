// Tintroll's remembered values that are kept as text: a stored date and time, or a 64-bit number, is
// read as written or as the default, and what is read is stored again unchanged.
// Seeds: fuzz/seeds/tintroll_stored_values/*
// Smoke mutations: 300000

#include <chrono>

#include "engine/prefs/prefs.h"
#include "fuzz/support/fuzz_support.h"
#include "games/tintroll/profile/data_storage.h"
#include "games/tintroll/profile/stored_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tintroll::StoredDateTimeValue;
    fuzz::QuietEngine();
    const std::string text(fuzz::AsText(data, size));
    tintroll::DataStorage storage;
    storage.SetValue("FuzzText", text);

    const StoredDateTimeValue::TimePoint fallback{std::chrono::seconds(86400)};
    const StoredDateTimeValue date("FuzzText", &storage, fallback);
    const std::optional<StoredDateTimeValue::TimePoint> read = StoredDateTimeValue::FromText(text);
    FUZZ_CHECK(date.Value() == read.value_or(fallback));
    if (read) FUZZ_CHECK(StoredDateTimeValue::FromText(StoredDateTimeValue::ToText(*read)) == read);

    const std::int64_t number = storage.GetValue("FuzzText", std::int64_t{-7});
    storage.SetValue("FuzzNumber", number);
    FUZZ_CHECK(storage.GetValue("FuzzNumber", std::int64_t{-8}) == number);
    return 0;
}
