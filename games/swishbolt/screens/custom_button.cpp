/*
 * Passes sprites and fill levels on to the referenced images and skips references that give null.
 */
#include "games/swishbolt/screens/custom_button.h"

#include "engine/ui/image.h"

namespace swishbolt {

void CustomButton::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    for (auto& ref : references.images)
        if (engine::ui::Image* image = ref.get()) image->SetSprite(sprite);
}

void CustomFilledButton::SetFillAmount(float amount) {
    engine::ui::Image* image = references.buttonSprite.get();
    if (!image) return;
    // Set on every call, so the fill amount shows whatever type the image had before.
    image->SetType(engine::ui::ImageType::Filled);
    image->SetFillAmount(amount);
}

float CustomFilledButton::FillAmount() const {
    engine::ui::Image* image = references.buttonSprite.get();
    return image ? image->FillAmount() : 0.0f;
}

}  // namespace swishbolt
