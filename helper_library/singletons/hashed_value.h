#pragma once
// A value that raises OnValueChangedEvent when it is set to something other than what it holds;
// listeners read the new value through Value().

#include <utility>

#include "engine/ui/ui_event.h"

namespace helper {

template <class T>
class HashedValue {
public:
    // Stores the first value without raising anything.
    explicit HashedValue(T initalValue) : valueHashed_(std::move(initalValue)) {}

    const T& Value() const { return valueHashed_; }
    void SetValue(T value) {
        if (value == valueHashed_) return;
        valueHashed_ = std::move(value);
        OnValueChangedEvent.Invoke();
    }

    engine::ui::Event<> OnValueChangedEvent;

private:
    T valueHashed_;
};

}  // namespace helper
