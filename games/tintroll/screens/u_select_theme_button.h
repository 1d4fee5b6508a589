#pragma once
// One theme on the themes popup: a click raises onThemeSelectedEvent with its theme, and it marks
// itself while its theme is the one selected. Without a button on its object it stays inert.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "helper_library/events/template_event.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace tintroll {

struct ThemeData;

class USelectThemeButton : public engine::Component {
public:
    std::shared_ptr<const ThemeData> targetTheme;
    engine::Ref<engine::ui::Image> mainImage;
    engine::Ref<engine::Object> selectedImage;
    helper::TemplateEvent<std::shared_ptr<const ThemeData>> onThemeSelectedEvent;

    void OnButtonClick() { onThemeSelectedEvent.Invoke(targetTheme); }
    void UpdateState(bool isSelected);

    void OnStart() override;

private:
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace tintroll
