/*
 * The manager holds one waiting value and, when its countdown goes below zero, hands it to a
 * pooled label. The label then moves and fades itself through Fades for a second. After that
 * CanRemove reports it as finished.
 */
#include "games/twistpath/screens/score_increment.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/screens/fades.h"

namespace twistpath {

void ScoreIncrementOutput::Init(int64_t value) {
    if (auto* text = object().GetComponent<engine::ui::Text>()) text->SetText("+" + std::to_string(value));
    tl_ = 0;
    ox_ = static_cast<float>(engine::Random::Range(-20, 20));
    // Sets position and alpha at once, so a reused label does not keep those of its last life
    // until the next update.
    UpdData(0);
}

void ScoreIncrementOutput::UpdData(float t) {
    const glm::vec2 at = Fades::ScoreLabelPosition(t, ox_);
    transform().SetLocalPosition({at.x, at.y, 0});
    if (auto* text = object().GetComponent<engine::ui::Text>())
        text->SetColor(engine::Color::White().WithAlpha(Fades::LabelAlpha(t)));
}

void ScoreIncrementOutput::OnUpdate() {
    tl_ += engine::Time::DeltaTime();
    // tl_ grows past kLife so that CanRemove can turn true, while the drawing stops at t = 1,
    // where the alpha has reached 0.
    UpdData(std::min(tl_, kLife));
}

void ScoreIncrementDisplayMgr::SetPool(Pool* pool) {
    scoreIncrementPool_ = pool;
}

void ScoreIncrementDisplayMgr::Init() {
    toAdd_ = 0;
    tl_ = 0;
}

void ScoreIncrementDisplayMgr::OnUpdate() {
    tl_ -= engine::Time::DeltaTime();
    if (tl_ >= 0) return;
    if (toAdd_ > 0) {
        if (Pool* pool = scoreIncrementPool_.get())
            if (auto* label = dynamic_cast<ScoreIncrementOutput*>(pool->GetPart())) label->Init(toAdd_);
        toAdd_ = 0;
    }
    tl_ = kInterval;
}

}  // namespace twistpath
