// AudioKit builds on ButtonKit, which builds on EditorKit; PoolKit is none of its business.
#include "toolkit/audiokit/sound_layer.h"  // allowed
#include "toolkit/buttonkit/multi_value_dictionary.h"  // allowed
#include "toolkit/editorkit/multi_value_dictionary.h"  // allowed
#include "toolkit/poolkit/pool.h"  // refused
#include "toolkit/curveskit/bezier_curve_utility.h"  // refused
