/*
 * Builds the error for using a dead handle, keeping type naming out of the template header.
 */
#include "engine/core/ref.h"

#include "engine/core/type_name.h"

namespace engine {

void ThrowDeadRef(const std::type_info& type) {
    throw DeadRefError("A handle to a destroyed or missing " + TypeNameOf(type) + " was used");
}

}  // namespace engine
