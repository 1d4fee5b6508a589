#pragma once
// The base of the player's account: a persistent singleton made on first demand, which reads its
// values when it is set up and flushes the preference store after every scene load (it outlives the
// game's scene and keeps listening while other games run).

#include "engine/core/ref.h"
#include "games/tintroll/config/game_config.h"
#include "games/tintroll/profile/data_storage.h"
#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

template <class T>
class BasePlayerAccount : public helper::ComponentSingleton<T> {
public:
    bool PersistsAcrossScenes() const override { return true; }

    virtual void Init() = 0;
    virtual void Reset() = 0;

protected:
    void OnSetUp() override {
        _gameConfig = GameConfig::Instance();
        Init();
    }
    void OnSceneLoaded(engine::Scene& /*scene*/, engine::LoadMode /*mode*/) override { _dataStorage.SaveData(); }

    DataStorage _dataStorage;
    engine::Ref<GameConfig> _gameConfig;
};

}  // namespace tintroll
