// The level registry's theme side: the current theme, lookups by id, the player's change of theme
// and each level's colour scheme.

#include <string>

#include "engine/core/log.h"
#include "games/tintroll/levels/data_manager.h"
#include "games/tintroll/profile/player_account.h"
#include "games/tintroll/run/world_manager.h"
#include "games/tintroll/themes/color_scheme_manager.h"
#include "games/tintroll/themes/level_color_scheme.h"
#include "games/tintroll/themes/theme_data.h"

namespace tintroll {

// Tries the first listed theme, then the two default themes, then a bare one. The bare theme is
// static, so repeated calls return the same pointer and comparisons by pointer still hold.
std::shared_ptr<const ThemeData> DataManager::FallbackTheme() const {
    if (!themes.empty()) return themes.front();
    engine::Log::Error("DataManager: the theme list is empty");
    if (newDefaultThemeData) return newDefaultThemeData;
    if (originalThemeData) return originalThemeData;
    static const auto bare = std::make_shared<const ThemeData>();
    return bare;
}

// More than a getter: it resolves the stored id anew at each call, replaces currentTheme_, and may
// write the profile when no id is stored yet.
std::shared_ptr<const ThemeData> DataManager::CurrentTheme() {
    PlayerAccount* account = PlayerAccount::GetOrCreateInstance();
    std::string id = account->StoredThemeId().Value();
    if (id.empty()) {
        // A player on level 1 gets newDefaultThemeData, one on level 2 or later originalThemeData.
        // Storing the id fixes the choice, so a player who began on level 1 keeps that theme on
        // reaching level 2.
        const std::shared_ptr<const ThemeData>& fresh =
            account->CurrentLevelNumHuman() < 2 ? newDefaultThemeData : originalThemeData;
        if (fresh) {
            id = fresh->id;
            account->StoredThemeId().SetValue(id);
        }
    }
    currentTheme_ = GetThemeData(id);
    return currentTheme_;
}

std::shared_ptr<const ThemeData> DataManager::GetThemeData(const std::string& id) const {
    if (id.empty()) {
        engine::Log::Info("Loading default theme");
        return FallbackTheme();
    }
    // Empty entries are skipped, and the first match wins if two themes share an id. An unknown id
    // falls back without changing the stored one.
    for (const auto& theme : themes)
        if (theme && theme->id == id) return theme;
    engine::Log::Error("Missing theme with id = " + id);
    return FallbackTheme();
}

void DataManager::LoadTheme(std::shared_ptr<const ThemeData> selectedTheme) {
    if (!selectedTheme) {
        engine::Log::Error("DataManager: no theme to load");
        return;
    }
    // Stored before the reload because CurrentTheme goes by the stored id; setting currentTheme_
    // alone would be undone at its next call.
    PlayerAccount::GetOrCreateInstance()->StoredThemeId().SetValue(selectedTheme->id);
    currentTheme_ = selectedTheme;
    if (WorldManager* world = WorldManager::GetInstance()) world->ReloadScene();
    // Raised after the reload is requested, and also when there is no world to reload.
    onUserLoadedNewThemeEvent.Invoke(selectedTheme);
}

std::shared_ptr<LevelColorScheme> DataManager::GetColorScheme(int i) {
    const std::shared_ptr<const ThemeData> theme = CurrentTheme();
    if (theme && theme->ColorSchemeManager) return theme->ColorSchemeManager->GetColorScheme(i);
    engine::Log::Error("DataManager: the theme has no colour schemes; a default one stands");
    return LevelColorScheme::Default();
}

}  // namespace tintroll
