#pragma once
// Plays one clip at a time on its object, without a state machine: play, stop, loop.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_binding.h"

namespace engine {

class ClipPlayer : public AnimatedComponent {
public:
    // Kept under the clip's name unless another is given; the first clip added is the default.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name = {});
    // Makes it the default clip, adding it when new.
    void SetClip(std::shared_ptr<AnimationClip> clip);
    const std::shared_ptr<AnimationClip>& Clip() const;
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    // Plays the default clip from its start each time the component is enabled (on by default).
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Plays the default or the named clip and stops any other; a clip already playing goes on from
    // where it is. False (logged) when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops and rewinds to the start; the pose stays as it is.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;

    // The clip's own wrap unless set here. At the end of a Once clip its last pose is written,
    // playing stops and the time goes back to 0.
    ClipWrap Wrap() const;
    void SetWrap(ClipWrap wrap) { wrap_ = wrap; }
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float NormalizedTime() const;
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Writes the current clip's pose at the current time now.
    void Sample();
    void Advance(float deltaTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    int IndexOf(const std::string& name) const;
    bool Start(int index);

    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> clips_;
    int default_ = -1;
    int current_ = -1;
    bool playing_ = false;
    bool playAutomatically_ = true;
    bool eventsFromStart_ = false;
    float time_ = 0;
    float speed_ = 1;
    std::optional<ClipWrap> wrap_;
    ClipBindings bindings_;
};

}  // namespace engine
