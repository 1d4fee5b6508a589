#pragma once
// What the game remembers of its player between launches, each value read once when the account is
// made and written through on every change. Everyone reaches it through GetOrCreateInstance, so the
// first reader makes it; it lives for the whole run, across visits to the game.

#include <memory>

#include "games/tintroll/profile/base_player_account.h"
#include "games/tintroll/profile/stored_values.h"

namespace tintroll {

class PlayerAccount : public BasePlayerAccount<PlayerAccount> {
public:
    StoredBoolValue& ThemesAttentionMarkerDisplay() const { return *themesAttentionMarkerDisplay_; }
    StoredBoolValue& AppsflyerWaitLaunchPerformed() const { return *appsflyerWaitLaunchPerformed_; }
    // The 0-based level index: one more per won level.
    StoredIntValue& CurrentLevel() const { return *currentLevel_; }
    StoredIntValue& ActualGamePoints() const { return *actualGamePoints_; }
    StoredIntValue& BestGamePoints() const { return *bestGamePoints_; }
    StoredBoolValue& IsSfxOn() const { return *isSfxOn_; }
    StoredBoolValue& IsVibroOn() const { return *isVibroOn_; }
    StoredBoolValue& IsDarkModeOn() const { return *isDarkModeOn_; }
    StoredBoolValue& IsAndroidRated() const { return *isAndroidRated_; }
    StoredStringValue& StoredThemeId() const { return *storedThemeId_; }

    // The stored level + 1, saturating.
    int CurrentLevelNumHuman() const;

    void Init() override;
    // Every value back to its default but the themes attention marker.
    void Reset() override;

private:
    std::unique_ptr<StoredBoolValue> themesAttentionMarkerDisplay_;
    std::unique_ptr<StoredBoolValue> appsflyerWaitLaunchPerformed_;
    std::unique_ptr<StoredIntValue> currentLevel_;
    std::unique_ptr<StoredIntValue> actualGamePoints_;
    std::unique_ptr<StoredIntValue> bestGamePoints_;
    std::unique_ptr<StoredBoolValue> isSfxOn_;
    std::unique_ptr<StoredBoolValue> isVibroOn_;
    std::unique_ptr<StoredBoolValue> isDarkModeOn_;
    std::unique_ptr<StoredBoolValue> isAndroidRated_;
    std::unique_ptr<StoredStringValue> storedThemeId_;
};

}  // namespace tintroll
