// A render file reaching up: anim links render, so render may not include it, even a header alone.
#include "engine/render/camera.h"  // allowed
#include "engine/core/log.h"  // allowed
#include "engine/tree/world.h"  // allowed
#include "engine/input/input.h"  // allowed
#include "engine/anim/animation_clip.h"  // refused
#include "engine/ui/canvas.h"  // refused
#include "engine/runtime/runtime.h"  // refused
#include "launcher/services/main_all.h"  // refused
