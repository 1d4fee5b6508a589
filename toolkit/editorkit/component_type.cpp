/*
 * Names a component type and finds it on an object, using the type info and the match function
 * held in the value.
 */
#include "toolkit/editorkit/component_type.h"

#include "engine/core/type_name.h"

namespace EditorKit {

// For "A::B<C::D>" the separator at index 1 sets start to 3, and the one inside the brackets is
// skipped at depth 1, leaving "B<C::D>". No type gives an empty name.
std::string ComponentType::SimpleName() const {
    if (!type) return {};
    std::string name = engine::TypeNameOf(*type);
    // The last "::" outside template arguments starts the simple name.
    int depth = 0;
    std::size_t start = 0;
    // Comparing i + 1 with the size keeps the look-ahead in range and copes with an empty name.
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

engine::Component* ComponentType::FindOn(const engine::Object& object) const {
    for (engine::Component* c : object.GetComponents<engine::Component>())
        if (matches(*c)) return c;
    return nullptr;
}

}  // namespace EditorKit
