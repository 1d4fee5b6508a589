#pragma once
// A sprite (shape or texture) stretched over the rectangle, optionally kept to the sprite's aspect
// or filled partially (a progress bar, a radial timer). Without a sprite it draws a plain rectangle.

#include <memory>

#include "engine/render/draw2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_setting.h"
#include "engine/ui/layout_source.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };

class Image : public Graphic, public LayoutSource {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { SetLayoutSetting(sprite_, std::move(sprite)); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method);
    // Clamped to 0..1.
    float FillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount);
    // See Fill in draw2d.h; out of range is logged and read as 0.
    int FillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }
    // The fill as drawn: none unless the type is Filled.
    Fill DrawnFill() const;

    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // The rectangle (local space) the sprite covers: the whole rect, or fitted to the sprite.
    engine::Rect DrawnRect() const;
    // The sprite's size in canvas units: its world size times the canvas's reference pixels per unit
    // (a texture shows its pixels at 100 px per unit).
    glm::vec2 NativeSize() const;
    void SetNativeSize();

    void Draw(const DrawContext& context) const override;
    std::optional<engine::Rect> DrawnBounds(const DrawContext& context) const override;

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    Fill fill_{FillMethod::Radial360, 1.0f, 0, true};
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
