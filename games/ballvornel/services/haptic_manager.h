#pragma once
// The game's haptic facade: pulses go to the registered manager; with none registered they are dropped.
// The platform layer records each pulse (a desktop has no motor).

#include "engine/core/single_instance.h"

namespace ballvornel {

class HapticManager : public engine::SingleInstance<HapticManager> {
public:
    enum class Type { Select = 0, Light = 1, Midium = 2, Heavy = 3, Success = 4, Warning = 5, Error = 6 };

    static void Play(Type type);

    void PlayImmediately(Type type);
    void OnCreate() override { ClaimInstance(engine::kNewestWins); }
};

// Keeps the first object carrying it alive across scene loads; later copies remove themselves.
class SingletonObject : public engine::SingleInstance<SingletonObject> {
public:
    void OnCreate() override;
};

// The platform's haptic hooks; this platform has none, so they do nothing.
class HapticFeedback {
public:
    enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
    enum class ImpactFeedback { Light = 0, Midium = 1, Heavy = 2 };
    static void PlaySelection() {}
    static void PlayHapticVibration(ImpactFeedback) {}
    static void PlayNotification(NotificationFeedback) {}
    static bool IsSupported() { return false; }
};

class ReviewManager {
public:
    // This platform has no in-app review.
    static void RequestReview() {}
};

}  // namespace ballvornel
