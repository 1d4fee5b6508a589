// Numbers a player or a tester types into the games' level fields (Twistpath's settings, Floatara's
// level select, Tintroll's tester menu): each field reads a number in its range or falls back, and a
// number it reads, written plainly, reads the same.
// Seeds: fuzz/seeds/typed_levels/*
// Smoke mutations: 300000

#include <string>

#include "fuzz/support/fuzz_support.h"
#include "games/floatara/rules/level_select.h"
#include "games/tintroll/boot/u_test_menu.h"
#include "games/twistpath/rules/stored_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using twistpath::StoredRecords;
    fuzz::QuietEngine();
    const std::string text(fuzz::AsText(data, size));

    const int level = StoredRecords::ParseLevelField(text);
    FUZZ_CHECK(level >= 1 && level <= StoredRecords::kMaxLevel);
    FUZZ_CHECK(StoredRecords::ParseLevelField(std::to_string(level)) == level);

    constexpr int kTemplates = 25;
    if (std::optional<int> section = floatara::ParseLevelSelect(text, kTemplates)) {
        FUZZ_CHECK(*section >= -1 && *section < kTemplates);
        FUZZ_CHECK(floatara::ParseLevelSelect(std::to_string(*section), kTemplates) == section);
    }

    if (std::optional<int> number = tintroll::UTestMenu::WholeNumber(text))
        FUZZ_CHECK(tintroll::UTestMenu::WholeNumber(std::to_string(*number)) == number);
    return 0;
}
