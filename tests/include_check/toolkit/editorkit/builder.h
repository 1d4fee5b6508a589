// ButtonKit builds on EditorKit: EditorKit may not include it, not even a header alone.
#include "toolkit/editorkit/multi_value_dictionary.h"  // allowed
#include "toolkit/buttonkit/multi_value_dictionary.h"  // refused
#include "engine/audio/audio_source.h"  // refused
#include "helper_library/input/device_helper.h"  // refused
