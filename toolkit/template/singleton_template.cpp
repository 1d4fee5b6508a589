/*
 * Each component claims its own type's single slot on creation, and the first one wins.
 */
#include "toolkit/template/singleton_template.h"

namespace Template {

void SingletonTemplate::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void SingletonTemplate_EditMode::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

}  // namespace Template
