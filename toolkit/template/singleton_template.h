#pragma once
// The single-instance pattern the toolkit's managers follow, in its smallest form: the first one
// created registers, a later one logs "A singleton can only be instantiated once!" and its object is
// destroyed, and Instance reads none once the registered one is gone.

#include "engine/core/single_instance.h"

namespace Template {

class SingletonTemplate : public engine::SingleInstance<SingletonTemplate> {
public:
    void OnCreate() override;
};

// The same for a component that also runs while a scene is edited; this build has no editor, so at
// run time it is SingletonTemplate under its own slot.
class SingletonTemplate_EditMode : public engine::SingleInstance<SingletonTemplate_EditMode> {
public:
    void OnCreate() override;
};

}  // namespace Template
