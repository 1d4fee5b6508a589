/*
 * Swaps a texture into an image at its native size, then resizes the rectangle so that one side
 * returns to what it was and the other follows the texture's shape.
 */
#include "helper_library/extensions/widgets.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace helper::Extensions {

void SetAndFitTexture(engine::ui::Image* image, std::shared_ptr<engine::Texture> texture, bool keepHeight) {
    if (!image) return;
    if (!texture) {
        engine::Log::Error("SetAndFitTexture: there is no texture to show");
        return;
    }
    engine::ui::RectTransform& rect = image->GetRectTransform();
    // Taken before SetNativeSize, which replaces the size that is to be kept.
    const glm::vec2 before = rect.Size();
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    image->SetSprite(engine::Sprite::FromTexture(std::move(texture)));
    image->SetNativeSize();
    // With keepHeight, a 200 x 100 texture on an image 50 high becomes 50 * 200 / 100 = 100 wide.
    const glm::vec2 fitted = keepHeight ? glm::vec2(before.y * width / height, before.y)
                                        : glm::vec2(before.x, before.x * height / width);
    rect.SetSizeDelta(fitted);  // the native size left the anchors together
}

}  // namespace helper::Extensions
