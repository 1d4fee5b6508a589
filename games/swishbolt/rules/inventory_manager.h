#pragma once
// Every ball skin, the selected one, the unlocked ones and the games played with each, kept in the
// preference store: "Skin" (the selected id), "Inventory" (the unlocked ids joined by ';') and
// "Count_" + id (games ended with that skin).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace engine {
class Sprite;
}

namespace swishbolt {

struct BallParameters;

class InventoryManager : public engine::SingleInstance<InventoryManager> {
public:
    static constexpr const char* PREFS_INVENTORY = "Inventory";
    static constexpr const char* PREFS_SELECTED_SKIN = "Skin";
    static constexpr const char* PREFS_SKIN_COUNT = "Count_";
    static constexpr const char* kDefaultId = "DEFAULT";

    struct EditorReferences {
        // In display order; the first is the default skin "DEFAULT".
        std::vector<std::shared_ptr<BallParameters>> ballParameters;
    };
    EditorReferences references;

    int CurrentBallIndex() const { return currentBallIndex_; }
    const std::string& CurrentBallId() const { return currentBallId_; }
    // The selected skin; none only when the scene gave no skins.
    BallParameters* CurrentBallParameters() const;
    int UnlockedSkinCount() const { return static_cast<int>(inventory_.size()); }
    const std::vector<std::string>& Inventory() const { return inventory_; }
    const std::map<std::string, int>& GameCountPerSkin() const { return gameCountPerSkin_; }

    void LoadSelectedSkin();
    void LoadInventory();
    void SaveAll();
    void SaveInventory();
    void SaveSkinUseCount();
    void SaveSelectedSkin();
    bool IsUnlocked(const std::string& ballId) const;
    void SelectSkin(const std::string& ballId);
    void AddGameWithCurrentSkin();
    // The game has no unlocking rule: this changes nothing.
    void UnlockSkin(const std::string&) {}
    std::shared_ptr<engine::Sprite> GetSpriteFromSkinId(const std::string& id) const;
    bool GetHideFromSkinId(const std::string& id) const;
    void SelectTemporarySkin(const std::string& ballId);
    void UnlockAllSkins();

    void OnCreate() override;
    void OnStart() override;

private:
    // The index of the first skin with that id, or 0.
    int IndexOrFirst(const std::string& ballId) const;

    std::vector<std::string> inventory_;
    std::map<std::string, int> gameCountPerSkin_;
    int currentBallIndex_ = 0;
    std::string currentBallId_ = kDefaultId;
};

}  // namespace swishbolt
