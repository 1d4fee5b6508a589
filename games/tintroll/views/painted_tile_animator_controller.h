#pragma once
// The tile's animations: the paint animation each time the ball covers it (from its start, so a
// second pass replays it), the painted material on the floor's surface, and at a win the victory
// animation, which sweeps out from the grid's corner (0, 0) one square ring every LaunchDelay
// seconds. The victory clip calls Animator_SwapColorMaterial, which on many-coloured themes gives
// the floor another colour of the level.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Material;
class Object;
class Renderer;
}  // namespace engine

namespace tintroll {

class TileView;

class PaintedTileAnimatorController : public engine::Component {
public:
    static constexpr const char* kPaintState = "_anim Tile Paint";
    static constexpr const char* kVictoryState = "_anim Tile Victory";
    static constexpr const char* kVictoryParameter = "Victory";

    float LaunchDelay = 0.2f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TileView> tileView;
    engine::Ref<engine::Object> tileBackground;
    engine::Ref<engine::Renderer> renderer;

    void PlayPaintAnimation();
    void OnTilePainted(const std::shared_ptr<engine::Material>& mat);
    void OnLevelEnd(bool victory);
    void PlayVictoryAnimation();
    void Animator_SwapColorMaterial();
    void PaintInRandomColor();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tintroll
