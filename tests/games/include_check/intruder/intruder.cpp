// A game that reaches past its own folder: the include check names the three includes that do.
#include "games/intruder/intruder.h"
#include "../swishbolt/swishbolt.h"
#include "engine/core/object.h"
#include "games/swishbolt/swishbolt.h"
#include "launcher/scenes/main_menu.h"
#include "launcher/services/main_all.h"
