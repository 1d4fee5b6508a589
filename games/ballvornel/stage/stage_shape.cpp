/*
 * Prepares one stage shape and switches it on and off. OnCreate resolves the template's named
 * children into refs, and Setup, SetMaterial and the goal queries work through those refs, so it
 * has to run first. Setup then adds the flag, materials, turn and goal light, and leaves the shape
 * inactive until Fadein. A child the template lacks leaves its ref empty, and the methods that use
 * it skip that step or fall back.
 */
#include "games/ballvornel/stage/stage_shape.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "games/ballvornel/content/material_bank.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/gems/goal.h"
#include "games/ballvornel/gems/goal_light.h"
#include "games/ballvornel/rules/ab_test.h"
#include "games/ballvornel/stage/markers.h"
#include "games/ballvornel/stage/material_swap.h"

namespace ballvornel {

namespace {

engine::Object* ChildAt(engine::Object& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->object() : nullptr;
}

}  // namespace

void StageShape::OnCreate() {
    // The paths start at this shape's own object, so renaming a child in the template leaves its
    // ref empty with no error here.
    container_ = ChildAt(object(), "container");
    if (engine::Object* goal = ChildAt(object(), "container/Goal")) goal_ = goal->GetComponent<Goal>();
    goalBottom_ = ChildAt(object(), "container/GoalBottom");
    if (engine::Object* flag = ChildAt(object(), "container/FlagPosition"))
        flagPosition_ = flag->GetComponent<FlagPosition>();
}

void StageShape::OnDestroy() {
    // The ref is filled only when Setup made a light, so a shape set up without one has nothing to
    // destroy here.
    if (GoalLight* light = goalLight_.get()) engine::Destroy(&light->object());
}

// The steps depend on their order: the flag exists before SetMaterial, so its renderers are
// swapped too, and the light is placed after the turn, so it lands on the goal's turned position.
// The turn is added to the container's present yaw, so a second call would turn the shape again.
void StageShape::Setup(bool bGoal, const std::string& materialType, float rotationY) {
    bGoal_ = bGoal;
    if (engine::Object* bottom = goalBottom_.get()) bottom->SetActive(bGoal);
    engine::Object* container = container_.get();
    if (bGoal && container) {
        if (const engine::Template* flag = engine::Templates::Find(kFlagPath)) {
            engine::Object* made = engine::Instantiate(*flag, container);
            // Without a marker the flag stays where instantiation under the container put it.
            if (FlagPosition* marker = flagPosition_.get())
                made->transform().SetPosition(marker->GetPosition());
            goalFlag_ = made;
        }
    }
    SetMaterial(materialType);
    float yawBefore = 0;
    if (container) {
        glm::vec3 e = container->transform().LocalEulerAngles();
        yawBefore = e.y;
        container->transform().SetLocalEulerAngles({e.x, e.y + rotationY, e.z});
    }
    // The flag is a child of the container and inherits its yaw. Taking off both the earlier yaw
    // and the new turn keeps the flag facing the same way on every shape: with 10 before and a
    // turn of 90, a flag reading 100 goes back to 0.
    if (engine::Object* flag = goalFlag_.get()) {
        glm::vec3 f = flag->transform().EulerAngles();
        flag->transform().SetEulerAngles({f.x, f.y - yawBefore - rotationY, f.z});
    }
    if (ABTest::IsFlagAndGoalShinyEnabled()) {
        if (const engine::Template* light = engine::Templates::Find(kGoalLightPath)) {
            engine::Object* made = engine::Instantiate(*light, &object());
            made->transform().SetPosition(GetGoalPosition());
            goalLight_ = made->GetComponent<GoalLight>();
        }
    }
    object().SetActive(false);
}

void StageShape::SetMaterial(const std::string& materialType) {
    for (engine::MeshRenderer* renderer : object().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // The marker may stand anywhere in the object's name, and it protects that object only,
        // not its children.
        if (renderer->object().Name().find(kKeepMaterialsMarker) != std::string::npos) continue;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
        // An empty slot is looked up under an empty name. A slot for which no path comes back
        // keeps its material.
        for (auto& slot : materials) {
            std::string name = slot ? slot->Name() : std::string();
            std::optional<std::string> path = SwappedMaterialPath(name, materialType);
            if (path) slot = MaterialBank::Find(*path);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

glm::vec3 StageShape::GetGoalPosition() const {
    Goal* goal = goal_.get();
    // Without a goal the shape's own origin stands in, which makes GetMidPosition return that
    // origin as well.
    return goal ? goal->transform().Position() : transform().Position();
}

glm::vec3 StageShape::GetMidPosition() const {
    return (GetGoalPosition() + transform().Position()) * 0.5f;
}

bool StageShape::DetectedTouchingGoal() const {
    Goal* goal = goal_.get();
    return goal && goal->IsPlayerDetected();
}

void StageShape::PlayGoalLight() {
    if (GoalLight* light = goalLight_.get()) light->PlayGoalAnimation();
}

Crystal* StageShape::CreateCrystal() {
    const engine::Template* gem = engine::Templates::Find(kCrystalPath);
    engine::Object* container = container_.get();
    // Both the template and the container are needed, since the gem is parented to the container
    // and so shares its turn. Callers must be ready for null.
    if (!gem || !container) {
        engine::Log::Error("Crystal not found");
        return nullptr;
    }
    return engine::Instantiate(*gem, container)->GetComponent<Crystal>();
}

void StageShape::Fadeout() {
    object().SetActive(false);
}

void StageShape::Fadein() {
    object().SetActive(true);
}

}  // namespace ballvornel
