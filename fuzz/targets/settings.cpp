// settings.ini as a player or a tool may leave it: every line read or logged, and every value read
// back in each type the app asks for, falling back to the default when it has another form.
// Seeds: fuzz/seeds/settings/*
// Smoke mutations: 4000

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/device_settings.h"
#include "engine/core/settings.h"
#include "engine/platform/app_info.h"
#include "fuzz/support/fuzz_support.h"
#include "games/coilrun/framework/rate/snake_rate_manager.h"
#include "launcher/services/data_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::Settings;
    fuzz::QuietEngine();
    // The reader takes a file, as the app gives it one.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("arcade-fuzz-settings-" + std::to_string(getpid()) + ".ini");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    Settings::Reset();
    FUZZ_CHECK(Settings::LoadFile(file));
    std::string_view text = fuzz::AsText(data, size);
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.find('=') == std::string_view::npos) continue;
        std::optional<engine::Assignment> assignment = engine::ParseAssignment(line);
        if (!assignment) continue;
        Settings::GetString(assignment->key);
        Settings::GetInt(assignment->key, 7);
        FUZZ_CHECK(!std::isnan(Settings::GetFloat(assignment->key, 0.5f)));
        Settings::GetBool(assignment->key, true);
    }
    app::ApplyDeviceSettings();
    launcher::DataGame::Url();
    launcher::DataGame::StoreAppPage();
    launcher::DataGame::DeveloperPage();
    FUZZ_CHECK(engine::AppInfo::StorePagePrefix().starts_with(engine::AppInfo::StoreOrigin()));
    FUZZ_CHECK(coilrun::RateKit::SnakeRateManager::StorePage().starts_with(engine::AppInfo::StoreOrigin()));
    return 0;
}
