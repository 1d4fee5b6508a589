/*
 * Listens to GamePointsManager and turns each change into a new total on the display and, for a
 * real award, a floating copy of the matching template. The total is read back from the manager;
 * the number in the event is used only for the floating text. Both steps check for a lost level
 * first.
 */
#include "games/tintroll/points/u_game_points.h"

#include <string>

#include "engine/core/object.h"
#include "engine/resources/templates.h"
#include "engine/ui/text.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll {

using PointsType = GamePointsManager::EGamePointsType;

namespace {

bool LevelLost() {
    const WorldManager* world = WorldManager::Instance();
    return world && world->IsGameFailure();
}

}  // namespace

void UGamePoints::OnStart() {
    _gamePointsManager = GamePointsManager::GetInstance();
    if (GamePointsManager* points = _gamePointsManager.get())
        points->OnGamePointsChangedEvent.AddListener(*this, [this](int n, PointsType t) { UpdateText(n, t); });
    // The event reports only changes, so the stored total is shown once by hand; None keeps a
    // floating text from appearing.
    UpdateText(0, PointsType::None);
}

void UGamePoints::UpdateText(int newScore, PointsType pointsType) {
    // WorldManager marks the failure before it raises the end event that makes GamePointsManager
    // clear the total. The 0 that follows therefore stops here, and the player still sees the
    // points reached.
    if (LevelLost()) return;
    const GamePointsManager* points = _gamePointsManager.get();
    if (engine::ui::Text* text = targetText.get(); text && points) text->SetText(std::to_string(points->ActualGamePoints()));
    if (pointsType != PointsType::None) AnimateText(newScore, pointsType);
}

void UGamePoints::AnimateText(int newScore, PointsType pointsType) {
    if (LevelLost()) return;
    const engine::Template* model = nullptr;
    switch (pointsType) {
        case PointsType::Simple: model = simpleAnimatedTextTemplate; break;
        case PointsType::Combo: model = comboAnimatedTextTemplate; break;
        case PointsType::Fever: model = feverAnimatedTextTemplate; break;
        case PointsType::None: return;
    }
    engine::Object* anchor = pointsSpawnAnchor.get();
    if (!model || !anchor) return;
    engine::Object* copy = engine::Instantiate(*model, anchor);
    if (!copy) return;
    copy->SetActive(true);
    // The copy hangs under the anchor, so a zero local position and the identity rotation (w = 1)
    // put it exactly on the anchor, whatever the template held.
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* words = copy->GetComponentInChildren<engine::ui::Text>()) words->SetText("+" + std::to_string(newScore));
    engine::Destroy(copy, kFloatingTextSeconds);
}

}  // namespace tintroll
