#pragma once
// Widget chores: fit an image to a texture keeping one side, and add a listener only when there is one.

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"

namespace helper::Extensions {

// Shows the texture on the image and sizes it to the texture's shape: the current height kept
// when keepHeight, else the current width. Nothing happens without an image; without a texture
// it is logged.
void SetAndFitTexture(engine::ui::Image* image, std::shared_ptr<engine::Texture> texture, bool keepHeight);

// Adds the listener when one is given (its token), and ignores a missing one (0). An earlier
// subscription of the same listener stays.
template <class... Args>
int AddListenerSafe(engine::ui::Event<Args...>& targetEvent,
                    typename engine::ui::Event<Args...>::Listener listener) {
    if (!listener) return 0;
    return targetEvent.AddListener(std::move(listener));
}

}  // namespace helper::Extensions
