#include "engine/core/guard.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

void ReportException(const Component* c, const char* what, const char* message) {
    std::string where = c && c->HasObject() ? c->object().Path() + " (" + c->TypeName() + ")" : "a callback";
    Log::Error(std::string("Exception in ") + what + " of " + where + ": " + message);
}

}  // namespace engine
