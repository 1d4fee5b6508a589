/*
 * Turns a ball number or a level's difficulty into resource paths and looks those paths up. The
 * sky takes two steps, path first and material second, while a stage is instantiated whole and
 * then repainted renderer by renderer. Nothing is kept between calls, so a repeated call looks
 * everything up again and CreateStage makes another object.
 */
#include "games/ballvornel/level/game_utils.h"

#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "games/ballvornel/content/material_bank.h"

namespace ballvornel::GameUtils {

std::shared_ptr<engine::Material> GetBallMaterial(int ballId) {
    return MaterialBank::Find("Player/Player" + std::to_string(ballId));
}

const char* GetSkyboxMaterialPath(const LevelInfo& info) {
    switch (info.difficulty) {
        case Difficulty::Hard:
            return "Material/SkyboxHard";
        case Difficulty::Expert:
            return "Material/SkyboxExpert";
        default:
            return "Material/SkyboxNormal";
    }
}

std::shared_ptr<engine::Material> GetSkyboxMaterial(const LevelInfo& info) {
    return MaterialBank::Find(GetSkyboxMaterialPath(info));
}

engine::Object* CreateStage(const LevelInfo& info) {
    char path[32];
    // Two digits are a minimum width: level 7 gives "Stage/Level07" and level 123 gives
    // "Stage/Level123". Even the longest int fits the 32 characters.
    std::snprintf(path, sizeof path, "Stage/Level%02d", info.level);
    const engine::Template* stage = engine::Templates::Find(path);
    if (!stage) {
        engine::Log::Error(std::string("Stage not found. path=") + path);
        return nullptr;
    }
    engine::Object* made = engine::Instantiate(*stage);
    const char* prefix = info.difficulty == Difficulty::Expert ? "Material/Expert"
                         : info.difficulty == Difficulty::Hard ? "Material/Hard"
                                                               : "Material/Normal";
    // The four variants are looked up once, ahead of the loop; Hard gives "Material/Hard",
    // "Material/HardSimple", "Material/HardObject" and "Material/HardFlat".
    auto plain = MaterialBank::Find(prefix);
    auto simple = MaterialBank::Find(std::string(prefix) + "Simple");
    auto object = MaterialBank::Find(std::string(prefix) + "Object");
    auto flat = MaterialBank::Find(std::string(prefix) + "Flat");
    if (info.difficulty == Difficulty::Expert)
        if (engine::Transform* container = made->transform().Find("container"))
            container->SetLocalEulerAngles({0, -45, 0});
    for (engine::MeshRenderer* r : made->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Matching relies on the template still carrying its "Normal..." material names. A
        // renderer with no material gets an empty name and so falls through to the plain material,
        // as does a name that matches none of the three.
        std::string name = r->SharedMaterial() ? r->SharedMaterial()->Name() : std::string();
        if (name.find("NormalSimple") != std::string::npos)
            r->SetSharedMaterial(simple);
        else if (name.find("NormalObject") != std::string::npos)
            r->SetSharedMaterial(object);
        else if (name.find("NormalFlat") != std::string::npos)
            r->SetSharedMaterial(flat);
        else
            r->SetSharedMaterial(plain);
    }
    return made;
}

}  // namespace ballvornel::GameUtils
