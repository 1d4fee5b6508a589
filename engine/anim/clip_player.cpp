/*
 * Keeps a list of named clips and moves one of them along in time. Play picks an index through
 * Start, and each Advance then adds to the time, fires the events passed, and writes the pose
 * through the clip's binding. default_ and current_ are indices into clips_, which stay valid
 * because entries are added or replaced but never removed. Event handlers may call back into the
 * player, so Advance checks its state again after firing.
 */
#include "engine/anim/clip_player.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) {
        Log::Warning("ClipPlayer on '" + object().Path() + "': no clip to add");
        return;
    }
    std::string key = name.empty() ? clip->Name() : name;
    if (int i = IndexOf(key); i >= 0) {
        // Replaced in place, so default_ and current_ keep pointing at this name and now reach the
        // new clip.
        clips_[i].second = std::move(clip);
        return;
    }
    clips_.emplace_back(std::move(key), std::move(clip));
    if (default_ < 0) default_ = 0;
}

void ClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        default_ = -1;
        return;
    }
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].second == clip) {
            default_ = static_cast<int>(i);
            return;
        }
    AddClip(clip);
    // Looked up by name, since AddClip may have replaced an entry of that name instead of
    // appending one.
    default_ = IndexOf(clip->Name());
}

const std::shared_ptr<AnimationClip>& ClipPlayer::Clip() const {
    static const std::shared_ptr<AnimationClip> none;
    return default_ >= 0 ? clips_[default_].second : none;
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(const std::string& name) const {
    int i = IndexOf(name);
    return i >= 0 ? clips_[i].second : nullptr;
}

int ClipPlayer::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].first == name) return static_cast<int>(i);
    return -1;
}

bool ClipPlayer::Start(int index) {
    if (playing_ && current_ == index) return true;
    current_ = index;
    playing_ = true;
    time_ = 0;
    // Lets the first Advance include events placed exactly at the start time, which later steps
    // leave out so that none fires twice.
    eventsFromStart_ = true;
    return true;
}

bool ClipPlayer::Play() {
    if (default_ < 0) {
        Log::Warning("ClipPlayer on '" + object().Path() + "': no clip to play");
        return false;
    }
    return Start(default_);
}

bool ClipPlayer::Play(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Warning("ClipPlayer on '" + object().Path() + "': no clip '" + name + "'");
        return false;
    }
    return Start(i);
}

// current_ is kept, so Sample, Wrap and NormalizedTime still refer to the clip that was stopped.
void ClipPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void ClipPlayer::Stop(const std::string& name) {
    if (current_ >= 0 && clips_[current_].first == name) Stop();
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    return playing_ && current_ >= 0 && clips_[current_].first == name;
}

ClipWrap ClipPlayer::Wrap() const {
    if (wrap_) return *wrap_;
    int i = current_ >= 0 ? current_ : default_;
    return i >= 0 ? clips_[i].second->Wrap() : ClipWrap::Once;
}

// Not wrapped: a looping 2 second clip at time 5 gives 2.5. A clip of zero length gives 0.
float ClipPlayer::NormalizedTime() const {
    int i = current_ >= 0 ? current_ : default_;
    float length = i >= 0 ? clips_[i].second->Length() : 0;
    return length > 0 ? time_ / length : 0;
}

void ClipPlayer::Sample() {
    int i = current_ >= 0 ? current_ : default_;
    if (i < 0) return;
    const auto& clip = clips_[i].second;
    bindings_.For(object(), clip).Apply(clip->ClipTime(time_, Wrap()));
}

void ClipPlayer::Advance(float deltaTime) {
    if (!playing_ || current_ < 0 || !std::isfinite(deltaTime)) return;
    std::shared_ptr<AnimationClip> clip = clips_[current_].second;  // events may replace it
    ClipBinding& binding = bindings_.For(object(), clip);
    float before = time_;
    time_ += deltaTime * speed_;
    if (speed_ >= 0) {
        bool fromStart = eventsFromStart_;
        // Cleared before the events fire, because a handler that restarts playback sets it again
        // and that must survive.
        eventsFromStart_ = false;
        binding.FireEvents(before, time_, fromStart);
        // A handler may have destroyed, stopped or switched this player; going on would write the
        // old clip's pose over the result.
        if (!IsAlive() || !playing_ || clips_[current_].second != clip) return;
    }
    ClipWrap wrap = Wrap();
    // For a 2 second clip, a step from 1.98 to 2.01 writes the pose at exactly 2. The pose comes
    // before Stop, which resets the time tested here.
    if (wrap == ClipWrap::Once && (time_ >= clip->Length() || time_ < 0)) {
        binding.Apply(time_ < 0 ? 0 : clip->Length());
        Stop();
        return;
    }
    binding.Apply(clip->ClipTime(time_, wrap));
}

void ClipPlayer::OnEnable() {
    AnimatedComponent::OnEnable();
    if (playAutomatically_ && default_ >= 0) {
        // Without this, Start would see a clip that is already playing and leave its time alone.
        Stop();
        Play();
    }
}

void ClipPlayer::OnDisable() {
    AnimatedComponent::OnDisable();
    Stop();
}

}  // namespace engine
