/*
 * Gives each advert kind the fixed word used in call records and logs; other values give "?".
 */
#include "engine/ads/ad_format.h"

namespace engine {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::RewardedVideo:
            return "video";
    }
    return "?";
}

}  // namespace engine
