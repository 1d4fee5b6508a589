// The helper library serves a game; it includes neither a game, the launcher nor the toolkit.
#include "helper_library/input/device_helper.h"  // allowed
#include "engine/render/screen.h"  // allowed
#include "engine/core/object.h"  // allowed
#include "games/tintroll/tintroll.h"  // refused
#include "launcher/services/ads_all.h"  // refused
#include "toolkit/editorkit/multi_value_dictionary.h"  // refused
#include "engine/runtime/runtime.h"  // refused
