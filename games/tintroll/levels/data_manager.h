#pragma once
// The level registry, on the persistent object "_DataManager": which maze each level index gets
// and with which colour scheme, and which theme is current.
//
// Levels, numbered from 0: a predefined level replaces the level whose human number it names;
// otherwise the first levels are played once in order, then the loop levels for ever, each pass
// turned in turn by _90 (a transposition), _180, _270 and _360 (as stored). A level that gets no
// file is generated (an empty loop list past the first levels is logged).
//
// Themes: the stored theme id picks one; a profile without one gets newDefaultThemeData on its
// first level and originalThemeData after, and keeps it. An id that names no theme is logged and
// the first theme is used.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "games/tintroll/config/e_field_rotation.h"
#include "games/tintroll/config/tintroll_level_info.h"
#include "helper_library/events/template_event.h"
#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

class GameConfig;
class LevelColorScheme;
struct TextAsset;
struct ThemeData;

struct PredefinedLevel {
    // The 1-based human level number it replaces.
    int targetLevel = 0;
    std::shared_ptr<const TextAsset> textAsset;
};

class DataManager : public helper::ComponentSingleton<DataManager> {
public:
    static constexpr const char* kObjectName = "_DataManager";

    std::vector<int> targetScores{10, 20, 30, 40, 50};
    std::vector<PredefinedLevel> predefinedLevels;
    std::vector<std::shared_ptr<const TextAsset>> firstLevels;
    std::vector<std::shared_ptr<const TextAsset>> loopLevels;

    std::vector<std::shared_ptr<const ThemeData>> themes;
    std::shared_ptr<const ThemeData> originalThemeData;
    std::shared_ptr<const ThemeData> newDefaultThemeData;
    helper::TemplateEvent<std::shared_ptr<const ThemeData>> onUserLoadedNewThemeEvent;

    bool PersistsAcrossScenes() const override { return true; }

    void Init();
    // The record of 0-based level levelNum (a negative one is logged and read as 0).
    TintrollLevelInfo GetLevelInfo(int levelNum);
    // The level's file and how it is turned; none for a generated level.
    std::shared_ptr<const TextAsset> GetTMX(int i, EFieldRotation& fieldRotation);
    // The file of the first predefined entry for human level levelNum + 1 that has one.
    std::shared_ptr<const TextAsset> GetPredefinedLevel(int levelNum) const;
    int GetScore(int i) const;

    // Stores the default theme's id on first use.
    std::shared_ptr<const ThemeData> CurrentTheme();
    std::shared_ptr<const ThemeData> GetThemeData(const std::string& id) const;
    // Stores the theme's id and restarts the level scene with it.
    void LoadTheme(std::shared_ptr<const ThemeData> selectedTheme);
    std::shared_ptr<LevelColorScheme> GetColorScheme(int i);

protected:
    void OnSetUp() override { Init(); }

private:
    std::shared_ptr<const ThemeData> FallbackTheme() const;

    engine::Ref<GameConfig> gameConfig_;
    bool inited_ = false;
    std::shared_ptr<const ThemeData> currentTheme_;
};

}  // namespace tintroll
