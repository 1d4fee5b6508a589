/*
 * Mixes clip voices into stereo while other threads start, stop and configure them; one mutex
 * guards the channels, the rate and the limiter. Each voice keeps a fractional position in clip
 * frames. Render walks the unpaused channels, adds their voices through MixVoice, drops finished
 * one-shots, then applies the listener volume and the limiter. Advance moves the same positions
 * without output, so driving both from one clock would make time pass twice.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"

namespace engine {
namespace {

// Mono and centred sources play at full level on both sides; panning only takes away.
float LeftPanGain(float pan) {
    // Pan 0.5 gives 0.5 here and a capped 1 on the right; pan -1 gives 1 here and 0 there.
    return std::min(1.0f, 1.0f - pan);
}
float RightPanGain(float pan) {
    return std::min(1.0f, 1.0f + pan);
}

float ChannelGain(const VoiceMixer::Settings& s) {
    if (s.mute) return 0.0f;
    return s.volume * (s.group ? s.group->EffectiveGain() : 1.0f);
}

}  // namespace

// The limiter can read outputRate_ because the class declares that member before it.
VoiceMixer::VoiceMixer(int outputRate) : outputRate_(std::max(outputRate, 1)), limiter_(outputRate_) {}

int VoiceMixer::OutputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

void VoiceMixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    outputRate_ = std::max(rate, 1);
    limiter_.SetSampleRate(outputRate_);
}

VoiceMixer::ChannelId VoiceMixer::AddChannel() {
    std::lock_guard lock(mutex_);
    // Ids count up from 1 and are not reused until the counter wraps, so a stale id does not reach
    // a newer channel.
    ChannelId id = nextId_++;
    channels_.emplace(id, Channel{});
    return id;
}

void VoiceMixer::RemoveChannel(ChannelId id) {
    std::lock_guard lock(mutex_);
    channels_.erase(id);
}

size_t VoiceMixer::ChannelCount() const {
    std::lock_guard lock(mutex_);
    return channels_.size();
}

// Call with the lock held, and do not keep the pointer beyond it: RemoveChannel may erase the
// channel.
VoiceMixer::Channel* VoiceMixer::Find(ChannelId id) {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

const VoiceMixer::Channel* VoiceMixer::Find(ChannelId id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

void VoiceMixer::Configure(ChannelId id, const Settings& settings) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(id)) c->settings = settings;
}

void VoiceMixer::Play(ChannelId id, std::shared_ptr<const AudioClip> clip, double startSeconds) {
    std::lock_guard lock(mutex_);
    Channel* c = Find(id);
    if (!c || !clip) return;
    const double frames = clip->Samples();
    c->main.position = std::clamp(startSeconds * clip->Frequency(), 0.0, frames);
    // A start at or past the end leaves the voice inactive, even when looping: 2 s into a
    // one-second clip clamps to its end and nothing plays.
    c->main.active = c->main.position < frames;
    // Moved last, since the lines above still read the clip.
    c->main.clip = std::move(clip);
    // The flag covers the whole channel, so this also resumes its paused one-shots.
    c->paused = false;
}

void VoiceMixer::PlayOneShot(ChannelId id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    Channel* c = Find(id);
    if (!c || !clip || clip->Samples() == 0) return;
    // New voices go to the back, so the front is the oldest; a 17th one-shot evicts it.
    if (c->oneShots.size() >= kMaxOneShots) c->oneShots.erase(c->oneShots.begin());
    c->oneShots.push_back(Voice{std::move(clip), 0.0, volumeScale, true});
}

void VoiceMixer::Stop(ChannelId id, bool includeOneShots) {
    std::lock_guard lock(mutex_);
    Channel* c = Find(id);
    if (!c) return;
    // The clip is kept, so Seek still works on a stopped voice, but only Play makes it active
    // again.
    c->main.active = false;
    c->main.position = 0;
    if (includeOneShots) {
        c->oneShots.clear();
        c->paused = false;
    }
}

void VoiceMixer::SetPaused(ChannelId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Channel* c = Find(id)) c->paused = paused;
}

void VoiceMixer::Seek(ChannelId id, double seconds) {
    std::lock_guard lock(mutex_);
    Channel* c = Find(id);
    if (!c || !c->main.clip) return;
    const double frames = c->main.clip->Samples();
    // Stops at the last frame, not the end, so that a seek alone cannot finish a playing voice; an
    // empty clip yields 0.
    c->main.position = std::clamp(seconds * c->main.clip->Frequency(), 0.0, std::max(frames - 1, 0.0));
}

VoiceMixer::State VoiceMixer::StateOf(ChannelId id) const {
    std::lock_guard lock(mutex_);
    State s;
    const Channel* c = Find(id);
    if (!c) return s;
    s.playing = c->main.active;
    s.oneShots = static_cast<int>(c->oneShots.size());
    s.paused = c->paused;
    if (c->main.clip) s.seconds = c->main.position / c->main.clip->Frequency();
    return s;
}

void VoiceMixer::AdvanceVoice(Voice& voice, double clipFrames, bool loop) {
    const double length = voice.clip->Samples();
    voice.position += clipFrames;
    if (voice.position < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot so loops stay in time: 1050 in a 1000-frame clip continues at 50.
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.active = false;
        voice.position = 0;
    }
}

void VoiceMixer::Advance(double seconds) {
    if (!(seconds > 0)) return;
    std::lock_guard lock(mutex_);
    for (auto& [id, c] : channels_) {
        if (c.paused) continue;
        const double pitch = c.settings.pitch;
        // Converts real time to clip frames: 0.5 s of a 44100 Hz clip at pitch 2 is 44100 frames.
        if (c.main.active) AdvanceVoice(c.main, seconds * c.main.clip->Frequency() * pitch, c.settings.loop);
        for (Voice& v : c.oneShots) AdvanceVoice(v, seconds * v.clip->Frequency() * pitch, false);
        std::erase_if(c.oneShots, [](const Voice& v) { return !v.active; });
    }
}

// Adds one voice to what the buffer already holds, reading between clip frames by linear
// interpolation. The caller holds the lock and removes the voice if it comes back inactive.
void VoiceMixer::MixVoice(Voice& voice, bool loop, const Settings& settings, float gain, float* stereo,
                          int frames) const {
    const AudioClip& clip = *voice.clip;
    // A 24000 Hz clip at pitch 1 on a 48000 Hz output moves half a clip frame per output frame.
    const double step = static_cast<double>(clip.Frequency()) / outputRate_ * settings.pitch;
    if (gain <= 0.0f) {  // silent voices keep time all the same
        AdvanceVoice(voice, step * frames, loop);
        return;
    }
    const float* data = clip.Data().data();
    const int length = clip.Samples();
    const bool isStereo = clip.Channels() == 2;
    const float left = gain * LeftPanGain(settings.pan);
    const float right = gain * RightPanGain(settings.pan);
    for (int f = 0; f < frames; ++f) {
        // Checked before each read, because the previous step may have passed the end and the
        // index below must stay inside the data.
        if (voice.position >= length) {
            if (!loop || length == 0) {
                voice.active = false;
                voice.position = 0;
                return;
            }
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        const int i = static_cast<int>(voice.position);
        // Position 10.25 takes 75% of frame 10 and 25% of frame 11.
        const float frac = static_cast<float>(voice.position - i);
        // Past the last frame a looping voice blends into its start, any other into silence.
        const int next = i + 1 < length ? i + 1 : (loop ? 0 : -1);
        if (isStereo) {
            const float l0 = data[2 * i], r0 = data[2 * i + 1];
            const float l1 = next >= 0 ? data[2 * next] : 0.0f, r1 = next >= 0 ? data[2 * next + 1] : 0.0f;
            stereo[2 * f] += (l0 + (l1 - l0) * frac) * left;
            stereo[2 * f + 1] += (r0 + (r1 - r0) * frac) * right;
        } else {
            const float s0 = data[i];
            const float s1 = next >= 0 ? data[next] : 0.0f;
            const float s = s0 + (s1 - s0) * frac;
            stereo[2 * f] += s * left;
            stereo[2 * f + 1] += s * right;
        }
        voice.position += step;
    }
    // A zero step applies the end check to the last move, so a voice that ends exactly with the
    // buffer is dropped now, not a buffer later.
    AdvanceVoice(voice, 0.0, loop);
}

void VoiceMixer::Render(float* stereo, int frames) {
    // Voices only add to the buffer, so it must start at zero; with nothing playing it simply
    // stays silent.
    std::fill(stereo, stereo + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    for (auto& [id, c] : channels_) {
        if (c.paused) continue;
        const float gain = ChannelGain(c.settings);
        if (c.main.active) MixVoice(c.main, c.settings.loop, c.settings, gain, stereo, frames);
        for (Voice& v : c.oneShots) MixVoice(v, false, c.settings, gain * v.volumeScale, stereo, frames);
        std::erase_if(c.oneShots, [](const Voice& v) { return !v.active; });
    }
    // Applied before the limiter, so that the ceiling is judged on the level that goes out.
    const float master = AudioListener::Volume();
    for (int i = 0; i < 2 * frames; ++i) stereo[i] *= master;
    limiter_.Process(stereo, frames);
}

}  // namespace engine
