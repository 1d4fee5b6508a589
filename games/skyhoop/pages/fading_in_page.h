#pragma once
// A page that fades in over a tenth of a second of game time and closes at once.

#include "engine/time/time.h"
#include "games/skyhoop/pages/page.h"

namespace skyhoop {

template <class T>
class FadingInPage : public Page<T> {
public:
    static constexpr float kFadeSpeed = 10;

    void OnCreate() override {
        Page<T>::OnCreate();
        fading = false;
    }

    void Show() override {
        if (this->visible) return;
        Page<T>::Show();
        if (this->self) this->self->SetAlpha(0);
        fading = true;
    }

    void Hide() override {
        Page<T>::Hide();
        fading = false;
    }

    void OnUpdate() override { Fade(); }

    bool Fading() const { return fading; }

protected:
    virtual void Fade() {
        if (!fading || !this->visible || !this->self) return;
        float alpha = this->self->Alpha() + engine::Time::DeltaTime() * kFadeSpeed;
        if (alpha >= 1) {
            alpha = 1;
            fading = false;
        }
        this->self->SetAlpha(alpha);
    }

private:
    bool fading = false;
};

}  // namespace skyhoop
