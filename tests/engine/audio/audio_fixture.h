#pragma once
// A runtime on the null backend with the time scale at 0, so anything that moves in these tests
// moves on real time. Log lines are captured, not printed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

namespace engine::test {

// 8 kHz keeps clips small; 0.25 s frames divide it exactly.
inline constexpr int kTestRate = 8000;
inline constexpr float kFrame = 0.25f;

inline std::shared_ptr<AudioClip> ConstantClip(float seconds, float value = 0.5f, int rate = kTestRate,
                                               const std::string& name = "beep") {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * rate), value), rate);
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : logWasEnabled_(Log::Enabled()) {
        Log::SetEnabled(false);
        AudioListener::SetVolume(1.0f);
        Time::SetTimeScale(0.0f);
    }
    ~AudioTest() override {
        AudioListener::SetVolume(1.0f);
        Log::SetEnabled(logWasEnabled_);
    }

    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, const std::string& name = "Speaker") {
        auto* source = Object::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    void Frames(int count) { rt_.RunFrames(count, kFrame); }

    LogCapture capture_;
    bool logWasEnabled_;
    Runtime rt_;
};

}  // namespace engine::test
