#pragma once
// A singleton that is also a button: every click of the button on its object calls OnClick.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "games/skyhoop/bases/singleton.h"

namespace skyhoop {

template <class T>
class SingletonButton : public Singleton<T> {
public:
    virtual void OnClick() = 0;

    void OnCreate() override {
        Singleton<T>::OnCreate();
        button = this->object().template GetComponent<engine::ui::Button>();
        if (button)
            button->Clicked().AddListener(*this, [self = engine::Ref<SingletonButton>(this)] {
                if (self) self->OnClick();
            });
    }

protected:
    engine::Ref<engine::ui::Button> button;
};

}  // namespace skyhoop
