#pragma once
// Places one section at its own position every 14.626866 s of game time while a play runs, the
// next picked at random among those not used in the current cycle; the camera takes the colour of
// the section that comes next, and the level text counts the sections after the first.
//
// The statics survive scene reloads, which is how a continue keeps the play's sections.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "engine/time/routine.h"
#include "games/floatara/rules/section_template.h"

namespace engine {
class Object;
class Template;
namespace ui {
class Text;
}
}  // namespace engine

namespace floatara {

// A section template: the authored record (tinted in place) and the factory that builds it.
struct SectionLevel {
    std::shared_ptr<SectionTemplate> section;
    const engine::Template* build = nullptr;
};

class Spawner : public engine::SingleInstance<Spawner> {
public:
    static constexpr float kPeriod = 14.626866f;
    static constexpr float kContinuedPaintDelay = 12.0f;

    static inline int lastIndex = 0;
    static inline int nextIndex = 0;
    static inline int levelCount = 0;
    static inline std::vector<int> doneLevels;

    std::vector<SectionLevel> levels;
    engine::Ref<engine::ui::Text> levelText;

    void start();
    void stop();
    void addIndex(int index);
    int getNextIndex();
    void paintBackground();
    engine::Color getNextBackgroundColor() const;
    bool IsSpawning() const { return spawn_.IsRunning(); }

    void OnCreate() override;

private:
    engine::Routine spawner();
    // Builds the section at `index` at this object's position, named by its index.
    engine::Object* SpawnSection(int index);
    bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(levels.size()); }

    engine::RoutineHandle spawn_;
};

}  // namespace floatara
