/*
 * Destroys the whole object, not just this component, if the low-end flag is set at creation.
 */
#include "toolkit/applicationkit/destroy_on_low_end.h"

#include "engine/core/object.h"
#include "toolkit/applicationkit/quality.h"

namespace ApplicationKit {

void DestroyOnLowEnd::OnCreate() {
    if (Quality::LowEnd()) engine::Destroy(&object());
}

}  // namespace ApplicationKit
