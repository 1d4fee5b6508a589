#pragma once
// The base of the player's account: a persistent singleton made on first demand, which reads its
// values when it is set up and flushes the preference store after every scene load (it outlives the
// game's scene and keeps listening while other games run). It holds nothing of the game's scene:
// the configuration goes with each visit, and a handle to it here would outlive it.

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
    void OnSetUp() override { Init(); }
    void OnSceneLoaded(engine::Scene& /*scene*/, engine::LoadMode /*mode*/) override { _dataStorage.SaveData(); }

    DataStorage _dataStorage;
};

}  // namespace tintroll
