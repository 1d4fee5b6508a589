#pragma once
// Scene-wide lighting and sky: the sky material, ambient light and linear fog.
// Reset when a scene is unloaded, since each scene sets its own.

#include <memory>

#include "engine/core/color.h"

namespace engine {

class Material;

class RenderSettings {
public:
    // The sky drawn by cameras that clear to the sky: a "Sky" material. None clears to the
    // camera's background colour.
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> sky);

    static Color AmbientLight();  // default (0.4, 0.4, 0.45)
    static void SetAmbientLight(Color c);

    static bool Fog();
    static void SetFog(bool on);
    static Color FogColor();
    static void SetFogColor(Color c);
    static float FogStartDistance();
    static void SetFogStartDistance(float d);
    static float FogEndDistance();
    static void SetFogEndDistance(float d);

    static void Reset();
};

}  // namespace engine
