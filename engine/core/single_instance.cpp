/*
 * Applies the rule when a claim meets another live instance; only kTakeOver returns true, upon
 * which ClaimInstance gives the newcomer the slot.
 */
#include "engine/core/single_instance.h"

namespace engine {

bool SettleDuplicate(Component& newcomer, const InstanceRule& rule) {
    if (!rule.warning.empty()) Log::Write(rule.level, rule.warning);
    switch (rule.onDuplicate) {
        case OnDuplicate::kTakeOver:
            return true;
        case OnDuplicate::kDestroyCopy:
            Destroy(&newcomer.object());
            return false;
        case OnDuplicate::kKeepCopy:
            return false;
    }
    return false;
}

}  // namespace engine
