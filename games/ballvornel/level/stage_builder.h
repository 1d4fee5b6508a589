#pragma once
// Builds a level's stage: reads the level text (once per run), instantiates its shape templates under a
// new "stage" object, prepares each shape and hands the list to the stage. A level whose text is
// missing, unreadable, empty or names a missing template is logged and level 1 is built instead; when
// level 1 cannot be built either, a single shape of the first template there is (logged), so an empty
// list never reaches the stage.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "games/ballvornel/level/level_text.h"

namespace engine {
class Object;
}

namespace ballvornel {

class StageShape;

class StageBuilder : public engine::Component {
public:
    static std::optional<std::string> GetLevelText(int level);
    // The parsed level, none when its text is missing or unreadable; parsed at most once per run.
    static const std::optional<StageInfo>& CachedStageInfo(int level);
    static void ClearCache();
    static std::string GetMaterialType(int level) { return ballvornel::GetMaterialType(level); }
    // Instantiates "Shape/<name>" under the parent; none (logged) when the template is missing.
    static engine::Object* GenerateShape(const std::string& name, engine::Object* parent);
    // The level that will really be built for a request: the level itself, or 1 when it cannot be.
    static int BuildableLevel(int level);

    engine::Object* Build(int level, int beginningShapeIndex, bool bVisibleAll,
                          const std::string& materialType, std::function<void(StageShape*)> onShapeChanged,
                          std::function<void(int, int)> onLand);
    void DestroyStage(engine::Object* stage);

private:
    static bool IsBuildable(int level);
    static inline std::map<int, std::optional<StageInfo>> stageCachedMap_;
};

}  // namespace ballvornel
