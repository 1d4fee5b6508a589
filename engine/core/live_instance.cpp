/*
 * The failure reports behind LiveInstance, kept out of the template: a missing instance ends the
 * process, a second one is only logged.
 */
#include "engine/core/live_instance.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {

void AbortWithoutLiveInstance(const std::type_info& type) {
    Log::Error("No " + TypeNameOf(type) + " is live");
    std::abort();
}

void ReportSecondLiveInstance(const std::type_info& type) {
    Log::Error("A second " + TypeNameOf(type) + " was created while another is live");
}

}  // namespace engine
