/*
 * Checks a requested level, chooses what can be built in its place and assembles the stage object
 * from shape templates. Build asks BuildableLevel for a level number, which goes through
 * IsBuildable to the cached parse; only when that gives 0 does DefaultStage supply a list. The
 * cache is static and so shared by all builders, and it holds failures as well as parsed levels.
 * Shapes and gems are set up before the stage receives the shape list.
 */
#include "games/ballvornel/level/stage_builder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "games/ballvornel/content/shape_catalogue.h"
#include "games/ballvornel/gems/crystal.h"
#include "games/ballvornel/screens/view_helper.h"
#include "games/ballvornel/stage/stage.h"
#include "games/ballvornel/stage/stage_shape.h"

namespace ballvornel {

std::optional<std::string> StageBuilder::GetLevelText(int level) {
    return engine::Resources::LoadText(LevelTextPath(level));
}

// The returned reference points into the map. Adding other levels leaves it valid, but ClearCache
// ends its life, so it must not be held across that call.
const std::optional<StageInfo>& StageBuilder::CachedStageInfo(int level) {
    auto cached = stageCachedMap_.find(level);
    if (cached != stageCachedMap_.end()) return cached->second;
    std::optional<std::string> text = GetLevelText(level);
    std::optional<StageInfo> info;
    if (!text)
        engine::Log::Error("Level not found. level=" + std::to_string(level));
    else
        info = ParseLevelText(*text);
    // A failed load or parse is stored as an empty optional, so the level is not read again and
    // its error is not logged again until the cache is cleared.
    return stageCachedMap_.emplace(level, std::move(info)).first->second;
}

void StageBuilder::ClearCache() {
    stageCachedMap_.clear();
}

bool StageBuilder::IsBuildable(int level) {
    const std::optional<StageInfo>& info = CachedStageInfo(level);
    if (!info) return false;
    if (info->shapeList.empty()) {
        engine::Log::Error("Level has no shapes. level=" + std::to_string(level));
        return false;
    }
    // The loop goes on after a missing template so that one pass logs all the missing names of the
    // level.
    bool ok = true;
    for (const ShapeInfo& shape : info->shapeList)
        if (!engine::Templates::Find("Shape/" + shape.name)) {
            engine::Log::Error("Shape not found.name=" + shape.name);
            ok = false;
        }
    return ok;
}

namespace {

// With not even level 1 buildable, one goal shape of the first template there is still gives the
// player a stage to clear instead of an empty one.
std::optional<StageInfo> DefaultStage() {
    // The first kind in catalogue order that has a template wins; it gets turn 0 and the gem value
    // of its kind.
    for (const ShapeKind& kind : ShapeKinds())
        if (engine::Templates::Find("Shape/" + kind.name)) return StageInfo{{{kind.name, 0, kind.gems}}};
    return std::nullopt;
}

}  // namespace

// The result 0 means that neither the requested level nor level 1 can be built, and callers must
// handle it. If level 57 is broken and level 1 is sound, the result is 1. The test for level 1
// avoids checking it a second time when it was the request.
int StageBuilder::BuildableLevel(int level) {
    if (IsBuildable(level)) return level;
    engine::Log::Warning("Level " + std::to_string(level) + " cannot be built; level 1 is built instead");
    return level != 1 && IsBuildable(1) ? 1 : 0;
}

engine::Object* StageBuilder::GenerateShape(const std::string& name, engine::Object* parent) {
    const engine::Template* shape = engine::Templates::Find("Shape/" + name);
    if (!shape) {
        engine::Log::Error("Shape not found.name=" + name);
        return nullptr;
    }
    engine::Object* made = engine::Instantiate(*shape, parent);
    // The screen check is made once per shape and its answer applied to all the renderers found: a
    // matching screen turns received shadows off.
    bool shadows = !ViewHelper::IsMatchedIPhoneXScreenSize();
    for (engine::MeshRenderer* r : made->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->SetReceiveShadows(shadows);
    return made;
}

engine::Object* StageBuilder::Build(int level, int beginningShapeIndex, bool bVisibleAll,
                                    const std::string& materialType,
                                    std::function<void(StageShape*)> onShapeChanged,
                                    std::function<void(int, int)> onLand) {
    int built = BuildableLevel(level);
    // Declared outside the branch because info below may refer to it until the end of the build.
    std::optional<StageInfo> fallback;
    if (built == 0) {
        fallback = DefaultStage();
        if (!fallback) {
            engine::Log::Error("Level 1 cannot be built and no shape template exists; no stage is built");
            return nullptr;
        }
        engine::Log::Error("Level 1 cannot be built; a single " + fallback->shapeList[0].name +
                           " shape is built instead");
    }
    // The cached optional holds a value here, since a nonzero result from BuildableLevel means
    // IsBuildable has already accepted that level.
    const StageInfo& info = fallback ? *fallback : *CachedStageInfo(built);
    engine::Object* stageObject = engine::Object::Create("stage");
    auto* stage = stageObject->AddComponent<Stage>();
    std::vector<StageShape*> shapes;
    int count = static_cast<int>(info.shapeList.size());
    // Counting from 1 makes i == count mark the last shape of the list, while the list itself and
    // the gems use i - 1.
    for (int i = 1; i <= count; ++i) {
        const ShapeInfo& line = info.shapeList[i - 1];
        engine::Object* made = GenerateShape(line.name, stageObject);
        auto* shape = made ? made->GetComponent<StageShape>() : nullptr;
        if (!shape) continue;
        // Templates are reused between levels: their gems learn the shape they stand on here.
        for (Crystal* gem : made->GetComponentsInChildren<Crystal>(true)) gem->Setup(i - 1, materialType);
        shape->Setup(i == count, materialType, static_cast<float>(line.rotation));
        shapes.push_back(shape);
    }
    // An index past the end picks the last shape: 12 with five shapes becomes 4. The count is at
    // least 1 here, which std::clamp needs because its upper bound must not lie below its lower
    // one.
    stage->Setup(shapes, materialType, std::clamp(beginningShapeIndex, 0, count - 1), bVisibleAll,
                 std::move(onShapeChanged), std::move(onLand));
    return stageObject;
}

void StageBuilder::DestroyStage(engine::Object* stage) {
    // Build can return null, so null is accepted here.
    if (stage) engine::Destroy(stage);
}

}  // namespace ballvornel
