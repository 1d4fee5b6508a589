/*
 * Binds each remembered value to its key and default. Init must run before any accessor, since
 * those dereference the pointers it fills; the base calls it during set-up. The values share the
 * one _dataStorage, whose address they keep.
 */
#include "games/tintroll/profile/player_account.h"

#include "engine/core/math.h"

namespace tintroll {

void PlayerAccount::Init() {
    // Running Init again would destroy the old value objects, along with their listeners and any
    // references handed out. The key strings name what is already stored, so renaming one makes
    // the old value unreachable.
    DataStorage* d = &_dataStorage;
    themesAttentionMarkerDisplay_ = std::make_unique<StoredBoolValue>("ThemesAttentionMarkerDisplayed", d, true);
    currentLevel_ = std::make_unique<StoredIntValue>("CurrentLevel", d, 0);
    actualGamePoints_ = std::make_unique<StoredIntValue>("TotalScoreLevel", d, 0);
    bestGamePoints_ = std::make_unique<StoredIntValue>("BestGamePoints", d, 0);
    isSfxOn_ = std::make_unique<StoredBoolValue>("IsSfxOn", d, false);
    isVibroOn_ = std::make_unique<StoredBoolValue>("IsVibroOn", d, true);
    isDarkModeOn_ = std::make_unique<StoredBoolValue>("IsDarkModeOn", d, false);
    isAndroidRated_ = std::make_unique<StoredBoolValue>("IsAndroidRated", d, false);
    appsflyerWaitLaunchPerformed_ = std::make_unique<StoredBoolValue>("AppsflyerWaitLaunchPerformed", d, false);
    storedThemeId_ = std::make_unique<StoredStringValue>("StoredThemeId", d, "");
}

void PlayerAccount::Reset() {
    // Each Reset goes through SetValue, so only values that differ from their default are written
    // and announced.
    currentLevel_->Reset();
    actualGamePoints_->Reset();
    bestGamePoints_->Reset();
    isSfxOn_->Reset();
    isVibroOn_->Reset();
    isDarkModeOn_->Reset();
    isAndroidRated_->Reset();
    storedThemeId_->Reset();
    appsflyerWaitLaunchPerformed_->Reset();
}

int PlayerAccount::CurrentLevelNumHuman() const {
    // Stored level 0 is shown as 1; the largest int stays as it is.
    return engine::SaturatingAdd(currentLevel_->Value(), 1);
}

}  // namespace tintroll
