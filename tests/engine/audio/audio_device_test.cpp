#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "audio_fixture.h"
#include "engine/audio/sound_bank.h"

namespace engine::test {
namespace {

// SDL reads its driver from the environment when the audio subsystem starts.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

using AudioDeviceTest = AudioTest;

TEST_F(AudioDeviceTest, StartsOnTheNullBackend) {
    AudioSystem& audio = AudioSystem::Current();
    EXPECT_STREQ(audio.BackendName(), "null");
    EXPECT_FALSE(audio.UsesDevice());
}

TEST_F(AudioDeviceTest, ADeviceThatCannotOpenLeavesTheNullBackendRunning) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioSystem& audio = AudioSystem::Current();
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_STREQ(audio.BackendName(), "null");
    EXPECT_TRUE(capture_.Contains(LogLevel::Warning, "staying silent"));

    AudioSource* source = MakeSource(ConstantClip(0.5f));
    source->Play();
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
}

// The disk driver writes what the device plays to a file at the device's pace: the whole path
// from source to device thread to output, without sound hardware.
TEST_F(AudioDeviceTest, TheDeviceThreadPlaysSourcesOutOnItsOwnClock) {
    const auto file =
        std::filesystem::temp_directory_path() / ("arcade_audio_" + std::to_string(::getpid()) + ".raw");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
        AudioSystem& audio = AudioSystem::Current();
        ASSERT_TRUE(audio.OpenDevice());
        EXPECT_STREQ(audio.BackendName(), "sdl");
        EXPECT_TRUE(audio.OpenDevice());  // once is enough

        AudioSource* source = MakeSource(SoundBank::Get("impact"));
        source->Play();
        source->PlayOneShot(SoundBank::Get("impact"));  // two loud voices at once
        // No frames run: only the device moves the voices on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (source->IsPlaying() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(source->IsPlaying());
        audio.CloseDevice();
        EXPECT_STREQ(audio.BackendName(), "null");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> played;
    float sample;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) played.push_back(sample);
    std::filesystem::remove(file);
    ASSERT_FALSE(played.empty());
    float peak = 0;
    for (float s : played) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace
}  // namespace engine::test
