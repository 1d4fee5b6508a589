#pragma once
// One remembered value of the player profile: read from the preference store once, when it is
// made, then cached; every change is written through at once and raises OnValueChangedEvent.
// Setting the value it already holds does nothing.
//
//   StoredIntValue level("CurrentLevel", &storage, 0);
//   level.SetValue(level.Value() + 1);   // stored now, listeners told

#include <string>
#include <utility>

#include "engine/ui/ui_event.h"

namespace tintroll {

class DataStorage;

template <class T>
class StoredValue {
public:
    StoredValue(std::string id, DataStorage* dataStorage, T defaultValue)
        : dataStorage_(dataStorage), id_(std::move(id)), defaultValue_(defaultValue), valueHashed_(defaultValue) {}
    virtual ~StoredValue() = default;
    StoredValue(const StoredValue&) = delete;
    StoredValue& operator=(const StoredValue&) = delete;

    // The cache, never the store.
    const T& Value() const { return valueHashed_; }
    void SetValue(T value) {
        if (value == valueHashed_) return;
        valueHashed_ = std::move(value);
        Store(id_, valueHashed_);
        OnValueChangedEvent.Invoke();
    }
    // Back to the default, through SetValue.
    void Reset() { SetValue(defaultValue_); }
    const std::string& Id() const { return id_; }

    engine::ui::Event<> OnValueChangedEvent;

protected:
    virtual void Store(const std::string& key, const T& newVal) = 0;
    virtual T Read(const std::string& key, const T& defaultValue) = 0;

    // Each kind's constructor reads its key through this: the base cannot read through a kind that is
    // not built yet.
    void ReadOnce() { valueHashed_ = Read(id_, defaultValue_); }
    DataStorage& Storage() const { return *dataStorage_; }

private:
    DataStorage* dataStorage_;
    std::string id_;
    T defaultValue_;
    T valueHashed_;
};

}  // namespace tintroll
