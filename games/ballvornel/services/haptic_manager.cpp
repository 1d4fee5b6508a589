/*
 * Routes a static haptic request through the registered manager to the matching engine pulse, and
 * keeps one shared object alive between scenes. The manager gives way to the newest instance,
 * while SingletonObject holds on to the first.
 */
#include "games/ballvornel/services/haptic_manager.h"

#include "engine/core/object.h"
#include "engine/platform/haptics.h"

namespace ballvornel {

void HapticManager::Play(Type type) {
    if (HapticManager* manager = Instance()) manager->PlayImmediately(type);
}

void HapticManager::PlayImmediately(Type type) {
    switch (type) {
        case Type::Select:
            engine::Haptics::Selection();
            break;
        case Type::Light:
            engine::Haptics::Light();
            break;
        case Type::Midium:
            engine::Haptics::Medium();
            break;
        case Type::Heavy:
            engine::Haptics::Heavy();
            break;
        case Type::Success:
            engine::Haptics::Success();
            break;
        case Type::Warning:
            engine::Haptics::Warning();
            break;
        case Type::Error:
            engine::Haptics::Failure();
            break;
    }
}

void SingletonObject::OnCreate() {
    // A copy that loses the claim must leave here, before it is marked to outlive the scene.
    if (!ClaimInstance(engine::kFirstWins)) return;
    engine::DontDestroyOnLoad(&object());
}

}  // namespace ballvornel
