/*
 * Prints the loaded scenes as tab-separated text, one object a line, parents before their
 * children. The active scene comes first, then the persistent one, both read from the current
 * runtime.
 */
#include "app/scene_dump.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/runtime/runtime.h"

namespace app {

static void DumpObject(std::ostream& out, const engine::Object& o) {
    out << o.Path() << '\t' << (o.ActiveInHierarchy() ? "active" : "inactive") << '\t';
    bool first = true;
    std::string text;
    for (auto& c : o.Components()) {
        if (!c->IsAlive()) continue;
        out << (first ? "" : ",") << c->TypeName();
        first = false;
        // The first component with text to show supplies it; later ones add just their type name.
        if (text.empty()) text = c->DisplayText();
    }
    if (!text.empty()) {
        std::string flat;
        // A line break becomes a backslash and an n, which keeps the object on one line.
        for (char ch : text) flat += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        out << '\t' << '"' << flat << '"';
    }
    out << '\n';
    for (auto& child : o.Children()) DumpObject(out, *child);
}

void DumpScene(std::ostream& out) {
    engine::Runtime& rt = engine::Runtime::Current();
    engine::Scene* active = rt.ActiveScene();
    // Without an active scene this line is empty, and the persistent objects still follow.
    out << (active ? active->Name() : std::string()) << '\n';
    if (active)
        for (engine::Object* root : active->RootObjects()) DumpObject(out, *root);
    for (engine::Object* root : rt.PersistentScene().RootObjects()) DumpObject(out, *root);
}

}  // namespace app
