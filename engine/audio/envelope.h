#pragma once
// Attack, decay, sustain, release: the loudness shape of one synthesised note.

namespace engine {

struct Envelope {
    float attack = 0.005f;  // seconds from 0 to full
    float decay = 0.0f;     // seconds from full to sustain
    float sustain = 1.0f;   // level held until the release
    float release = 0.01f;  // seconds from sustain to 0, at the end of the note

    // Starts at once and dies away over the whole note, like a plucked string.
    static Envelope Decaying(float seconds, float attack = 0.004f) {
        return Envelope{attack, seconds - attack, 0.0f, 0.0f};
    }

    // Level at time t of a note lasting duration; stages that do not fit are shortened in
    // proportion. Nothing outside [0, duration] sounds.
    float Level(float t, float duration) const;
};

// An envelope fitted to one note's duration, for reading its level sample after sample.
class EnvelopeShape {
public:
    EnvelopeShape(const Envelope& envelope, float duration);
    float Level(float t) const;

private:
    float duration_, attack_, decay_, sustain_, release_;
};

}  // namespace engine
