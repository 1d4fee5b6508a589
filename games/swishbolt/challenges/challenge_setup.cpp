/*
 * Wires the challenge feature into a scene: templates are registered first, then the manager
 * object is created, and last the list screen is built inside the panel if one is found. A missing
 * panel costs only the list, with a warning; the manager exists either way.
 */
#include "games/swishbolt/challenges/challenge_setup.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "games/swishbolt/challenges/challenge_list_screen.h"
#include "games/swishbolt/challenges/challenge_manager.h"
#include "games/swishbolt/modes/mode_templates.h"

namespace swishbolt {
namespace {

// Prefers the scene under construction and falls back to the active one. A root named Canvas
// without a Challenges child does not end the search.
engine::Object* FindChallengePanel() {
    engine::Scene* scene = engine::SceneManager::BuildingScene();
    if (!scene) scene = engine::SceneManager::ActiveScene();
    if (!scene) return nullptr;
    for (engine::Object* root : scene->RootObjects())
        if (root->Name() == "Canvas")
            if (engine::Transform* panel = root->transform().Find("Challenges")) return &panel->object();
    return nullptr;
}

}  // namespace

void AddChallenges() {
    // SwishboltChallenge looks up its mode template once, in its constructor, so the modes must be
    // registered before a challenge is made.
    RegisterModeTemplates();
    RegisterChallengeSlotTemplate();
    engine::Object::Create("ChallengeManager")->AddComponent<ChallengeManager>();
    if (engine::Object* panel = FindChallengePanel())
        BuildChallengeList(panel);
    else
        engine::Log::Warning("Swishbolt: no Canvas/Challenges panel; the challenge list is not shown");
}

}  // namespace swishbolt
