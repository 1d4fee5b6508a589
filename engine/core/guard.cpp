/*
 * Turns an exception caught by Guard into one error line, naming the owner as precisely as its
 * dynamic type allows.
 */
#include "engine/core/guard.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

std::string Where(const Trackable* owner) {
    if (!owner) return {};
    // HasObject is checked first because object() dereferences the pointer; a component without an
    // object is named by its type alone.
    if (const auto* c = dynamic_cast<const Component*>(owner))
        return c->HasObject() ? c->object().Path() + " (" + c->TypeName() + ")" : c->TypeName();
    if (const auto* o = dynamic_cast<const Object*>(owner)) return o->Path();
    return {};
}

}  // namespace

void ReportException(const Trackable* owner, const char* what, const char* message) {
    const std::string where = Where(owner);
    Log::Error(std::string("Exception in ") + what + (where.empty() ? "" : " of " + where) + ": " + message);
}

}  // namespace engine
