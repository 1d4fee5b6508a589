// A game that reaches past what it may see: the engine but not its tree, frame loop or window; the
// launcher's services but not its scenes; itself and the helper library it declares, nothing else.
#include "games/intruder/intruder.h"  // allowed
#include "../swishbolt/swishbolt.h"  // refused
#include "engine/core/object.h"  // allowed
#include "engine/ui/button.h"  // allowed
#include "engine/tree/world.h"  // refused
#include "engine/runtime/runtime.h"  // refused
#include "engine/desktop/window.h"  // refused
#include "games/swishbolt/swishbolt.h"  // refused
#include "launcher/scenes/main_menu.h"  // refused
#include "launcher/services/main_all.h"  // allowed
#include "helper_library/input/device_helper.h"  // allowed
#include "toolkit/poolkit/pool.h"  // refused
#include "app/app.h"  // refused
#include <vector>  // allowed
