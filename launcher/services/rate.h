#pragma once
// An older rate pop-up with its own tap test: a tap on the 2D collider named "NoRate" closes it, one
// named "Contact" or "Rate" opens this app's store page and closes it. It also writes the feedback
// mail. Nothing in the launcher opens it; scenes may.

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class Object;
}

namespace launcher {

class Rate : public engine::SingleInstance<Rate> {
public:
    static constexpr float kCloseDelaySeconds = 0.5f;
    static constexpr const char* kMailSubject = "FEEDBACK/SUGGESTION";

    static Rate* GetInstance() { return InstanceOrFound(); }
    static inline bool isRating = false;

    void Show();
    // Hides the pop-up half a second later.
    void Close();
    void GoToStore();
    void EmailUs();
    // Form escaping with spaces as %20, as mail clients read them.
    static std::string MyEscapeURL(std::string_view text);
    // The mailto: address EmailUs opens.
    static std::string FeedbackMailUrl();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void CheckObject(engine::Object* selected);
    void Hide();

    engine::Ref<engine::Object> selected_;
};

}  // namespace launcher
