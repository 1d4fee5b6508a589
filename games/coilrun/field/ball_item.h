#pragma once
// A pick-up: the head that touches it gains `value` balls.

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/text_mesh.h"
#include "games/coilrun/field/spawn_item.h"

namespace coilrun {

class BallItem : public SpawnItem {
public:
    engine::Ref<engine::TextMesh> valueTextComponent;
    engine::Ref<engine::Object> top;  // marks the pick-up's top

    int Value() const { return value_; }
    // A different value shows its number.
    void SetValue(int value);
    // Back to its pool.
    void Hit() { DestroyPoolInstance(); }
    float Extent() const override;

private:
    int value_ = 0;
};

// The pick-up's trigger: a ball's collider entering it collects the pick-up for that ball's snake.
class BallItem_Collider : public engine::Component {
public:
    engine::Ref<BallItem> ballItem;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace coilrun
