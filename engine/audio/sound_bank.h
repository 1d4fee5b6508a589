#pragma once
// The shared feedback sounds, synthesised on first use and kept:
//   "tap"    a soft triangle blip for a tap that does something
//   "score"  a two-note sine pop for a plain score
//   "streak" a rising arpeggio for a streak or a perfect (raise the source's pitch as it grows)
//   "whoosh" noise whose filter opens and closes, for throws and swipes
//   "impact" a dull filtered knock with a low thump
//   "win"    a rising major arpeggio into a held chord
// Levels are balanced against each other and all peak well below 1.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundBank {
public:
    // The same clip on every call; an unknown name is logged and yields nullptr.
    static std::shared_ptr<AudioClip> Get(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine
