/*
 * Sets the camera's full-screen pass at each new game: the material when the challenge asks for
 * pixels, none otherwise or when the challenge is null.
 */
#include "games/skyhoop/view/pixelization.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "games/skyhoop/challenges/challenge.h"

namespace skyhoop {

void Pixelization::OnNewGame(Challenge* challenge) {
    on = challenge && challenge->pixel;
    if (auto* camera = object().GetComponent<engine::Camera>())
        camera->SetPostEffect(on ? material : nullptr);
}

}  // namespace skyhoop
