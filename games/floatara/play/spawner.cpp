/*
 * Runs an endless routine that builds a section, draws the following one, repaints the camera and
 * sleeps one period. start() launches it and stop() ends it; OnCreate tints the section records
 * beforehand, because the camera colours are read from them. The indices and the used list are
 * static, so a routine started after a scene reload goes on from where the earlier one stood.
 */
#include "games/floatara/play/spawner.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/resources/templates.h"
#include "engine/ui/text.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/rules/color_tint.h"
#include "games/floatara/rules/section_order.h"
#include "games/floatara/util/movements.h"

namespace floatara {
namespace {

void SetCameraBackground(engine::Color color) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(color);
}

}  // namespace

void Spawner::OnCreate() {
    ClaimInstance(engine::kNewestWins);
    std::vector<std::shared_ptr<SectionTemplate>> sections;
    // Copies the shared pointers, not the records, so the tint lands in the same records that
    // levels holds.
    for (const SectionLevel& level : levels) sections.push_back(level.section);
    ApplyColorTable(sections);
}

void Spawner::start() {
    if (levels.empty()) {
        engine::Log::Error("No section templates: nothing to spawn");
        return;
    }
    spawn_ = StartRoutine(spawner());
}

void Spawner::stop() {
    StopRoutine(spawn_);
}

void Spawner::addIndex(int index) {
    AddIndex(doneLevels, index);
}

int Spawner::getNextIndex() {
    return NextIndex(doneLevels, static_cast<int>(levels.size()),
                     [](int count) { return engine::Random::Range(0, count); });
}

engine::Color Spawner::getNextBackgroundColor() const {
    return ValidIndex(nextIndex) ? levels[nextIndex].section->grad : engine::Color::White();
}

void Spawner::paintBackground() {
    SetCameraBackground(getNextBackgroundColor());
}

engine::Object* Spawner::SpawnSection(int index) {
    const SectionLevel& level = levels[index];
    // A level without a factory places nothing, yet the routine still keeps its timing, colour and
    // count.
    if (!level.build) return nullptr;
    engine::Object* copy = engine::Instantiate(*level.build, transform().Position(), glm::quat(1, 0, 0, 0));
    std::string name = std::to_string(index);
    copy->BroadcastMessage("setName", name);
    copy->SetName(name);
    return copy;
}

engine::Routine Spawner::spawner() {
    // A stale index (a debug choice past the list) starts from the first section.
    if (!ValidIndex(lastIndex)) lastIndex = 0;
    if (!ValidIndex(FloataraGameController::level)) FloataraGameController::level = -1;
    // Read once per run: a later change of the choice waits for the next start().
    const int fixed = FloataraGameController::level;
    // A debug choice holds for every section, the first included.
    if (fixed != -1) lastIndex = fixed;

    addIndex(0);
    SpawnSection(lastIndex);
    SetCameraBackground(levels[lastIndex].section->grad);
    bool continued = FloataraGameController::contiuned;
    nextIndex = fixed != -1 ? fixed : getNextIndex();
    if (continued) {
        // The delayed call may outlive this object after a scene reload; the Ref lets it find that
        // out and do nothing. Its 12 s delay ends before the 14.63 s period, so the colour changes
        // ahead of the section.
        engine::Ref<Spawner> self(this);
        if (Movements* movements = Movements::Instance())
            movements->executeWithDelay(
                [self] {
                    if (self) self->paintBackground();
                },
                kContinuedPaintDelay);
    } else {
        paintBackground();
    }
    co_await engine::WaitSeconds(kPeriod);

    for (;;) {
        int index = ValidIndex(nextIndex) ? nextIndex : 0;
        // Marked before the next draw, or the same section could be drawn twice within a cycle.
        addIndex(index);
        lastIndex = index;
        SpawnSection(index);
        nextIndex = fixed != -1 ? fixed : getNextIndex();
        paintBackground();
        ++levelCount;
        if (engine::ui::Text* text = levelText.get()) text->SetText(LevelText(levelCount));
        co_await engine::WaitSeconds(kPeriod);
    }
}

}  // namespace floatara
