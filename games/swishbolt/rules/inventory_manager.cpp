/*
 * Keeps the ball selection, the unlocked ids and the use counts in memory and mirrors them to the
 * preference store. OnCreate loads them, and OnStart then has the home screen redraw its ball. The
 * selection is held as both an index and an id, which the selecting methods set together. Changes
 * reach the store only through the Save methods, so a temporary selection lasts until another
 * selection or load, unless SaveSelectedSkin or SaveAll is called meanwhile.
 */
#include "games/swishbolt/rules/inventory_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "games/swishbolt/scene/ball_parameters.h"
#include "games/swishbolt/screens/ui_manager.h"

namespace swishbolt {
namespace {

// Empty pieces are kept: "A;;B" gives "A", "" and "B", and an empty text gives one empty piece.
// LoadInventory drops them.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void InventoryManager::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    LoadSelectedSkin();
    LoadInventory();
}

void InventoryManager::OnStart() {
    if (UIManager* ui = UIManager::Instance()) ui->UpdateHomeBall();
}

BallParameters* InventoryManager::CurrentBallParameters() const {
    const auto& skins = references.ballParameters;
    if (currentBallIndex_ < 0 || currentBallIndex_ >= static_cast<int>(skins.size())) return nullptr;
    return skins[currentBallIndex_].get();
}

// An unknown id gives -1, and each caller picks its own fallback. Null entries are passed over, so
// an index found here can be dereferenced.
int InventoryManager::IndexOrFirst(const std::string& ballId) const {
    const auto& skins = references.ballParameters;
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] && skins[i]->Id == ballId) return static_cast<int>(i);
    return -1;
}

void InventoryManager::LoadSelectedSkin() {
    std::string id = engine::Prefs::GetString(PREFS_SELECTED_SKIN, kDefaultId);
    int index = IndexOrFirst(id);
    if (index < 0) {
        // A stored id that matches no skin falls back in memory only; the stored value stays until
        // the next save.
        currentBallIndex_ = 0;
        currentBallId_ = kDefaultId;
    } else {
        currentBallIndex_ = index;
        currentBallId_ = id;
    }
}

void InventoryManager::LoadInventory() {
    if (engine::Prefs::HasKey(PREFS_INVENTORY)) {
        // Ids that no longer match a skin are left out, so the next SaveInventory removes them
        // from the store.
        for (const std::string& piece : Split(engine::Prefs::GetString(PREFS_INVENTORY), ';'))
            if (!piece.empty() && IndexOrFirst(piece) >= 0) inventory_.push_back(piece);
    } else {
        inventory_ = {kDefaultId};
        currentBallIndex_ = 0;
        currentBallId_ = kDefaultId;
        // The count map has not been filled from the store yet on the first load, so this save
        // does not overwrite stored counts.
        SaveAll();
    }
    gameCountPerSkin_.clear();
    for (const auto& skin : references.ballParameters) {
        if (!skin) continue;
        // The map is keyed by the whole preference key, prefix included, which lets
        // SaveSkinUseCount write its entries unchanged. Look up "Count_" + id, not the bare id.
        std::string key = PREFS_SKIN_COUNT + skin->Id;
        if (engine::Prefs::HasKey(key)) gameCountPerSkin_[key] = engine::Prefs::GetInt(key);
    }
}

void InventoryManager::SaveAll() {
    SaveInventory();
    SaveSkinUseCount();
    SaveSelectedSkin();
}

void InventoryManager::SaveInventory() {
    std::string joined;
    // The separator goes only between ids, as in "A;B". An id containing ';' would come back as
    // two pieces.
    for (std::size_t i = 0; i < inventory_.size(); ++i) joined += (i ? ";" : "") + inventory_[i];
    engine::Prefs::SetString(PREFS_INVENTORY, joined);
}

void InventoryManager::SaveSkinUseCount() {
    for (const auto& [key, count] : gameCountPerSkin_) engine::Prefs::SetInt(key, count);
}

void InventoryManager::SaveSelectedSkin() {
    engine::Prefs::SetString(PREFS_SELECTED_SKIN, currentBallId_);
}

bool InventoryManager::IsUnlocked(const std::string& ballId) const {
    return std::find(inventory_.begin(), inventory_.end(), ballId) != inventory_.end();
}

void InventoryManager::SelectTemporarySkin(const std::string& ballId) {
    if (references.ballParameters.empty()) return;
    // An unknown id selects the first skin, which is why an empty list has to return earlier.
    int index = std::max(IndexOrFirst(ballId), 0);
    currentBallIndex_ = index;
    currentBallId_ = references.ballParameters[index] ? references.ballParameters[index]->Id : kDefaultId;
}

void InventoryManager::SelectSkin(const std::string& ballId) {
    SelectTemporarySkin(ballId);
    // This stores the id that was actually selected, so an unknown ballId saves the fallback.
    SaveSelectedSkin();
}

void InventoryManager::AddGameWithCurrentSkin() {
    BallParameters* skin = CurrentBallParameters();
    if (!skin) return;
    ++gameCountPerSkin_[PREFS_SKIN_COUNT + skin->Id];
    SaveSkinUseCount();
}

std::shared_ptr<engine::Sprite> InventoryManager::GetSpriteFromSkinId(const std::string& id) const {
    int index = IndexOrFirst(id);
    return index < 0 ? nullptr : references.ballParameters[index]->homeSprite;
}

bool InventoryManager::GetHideFromSkinId(const std::string& id) const {
    int index = IndexOrFirst(id);
    // An id without a skin is reported as hidden.
    return index < 0 ? true : references.ballParameters[index]->HideIfLocked;
}

void InventoryManager::UnlockAllSkins() {
    // The check keeps ids from being listed twice, which would inflate UnlockedSkinCount. Nothing
    // is written to the store here.
    for (const auto& skin : references.ballParameters)
        if (skin && !IsUnlocked(skin->Id)) inventory_.push_back(skin->Id);
}

}  // namespace swishbolt
