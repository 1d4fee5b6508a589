#pragma once
// The praise for a combo of n hits: nothing below 3, then "COOL!" at 3 up to "FANTASTIC!" at 8,
// and from 9 on "x" followed by n + 1 and "OMG!", with a pop of sound.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class AudioClip;
namespace ui {
class Text;
}
}  // namespace engine

namespace tintroll {

class UPerfect : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Text> messageText;
    std::vector<std::string> Messages{"COOL!", "GREAT!", "WOW!", "NICE!", "AMAZING!", "FANTASTIC!"};
    std::string OutOfRangeMessage = "OMG!";
    std::shared_ptr<engine::AudioClip> comboPerformedSound;

    // The text for a combo of n; empty below 3.
    std::string MessageFor(int n) const;
    void OnArrowEvent(int arrowNum) { OnPerfect(arrowNum); }
    void OnPerfect(int n);
};

}  // namespace tintroll
