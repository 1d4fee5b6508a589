// The services run inside the frame loop, not on it; they know no game and not the launcher's scenes.
#include "launcher/services/ads_all.h"  // allowed
#include "engine/tree/frame_system.h"  // allowed
#include "engine/ads/ad_network.h"  // allowed
#include "engine/runtime/runtime.h"  // refused
#include "engine/desktop/window.h"  // refused
#include "launcher/scenes/main_menu.h"  // refused
#include "games/swishbolt/swishbolt.h"  // refused
