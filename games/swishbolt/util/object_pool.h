#pragma once
// A growable pool of objects made from one template: a request activates the next inactive one, and
// the pool grows by reallocationSize when none is free.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace swishbolt {

class ObjectPool : public engine::Component {
public:
    const engine::Template* m_template = nullptr;
    // At least 1; smaller values are logged and read as 1.
    int reallocationSize = 24;

    engine::Object* GetNext();
    void ResetAll();
    void Reallocate();

    int PoolSize() const { return poolSize_; }
    const std::vector<engine::Ref<engine::Object>>& Pool() const { return pool_; }

    void OnCreate() override;

private:
    engine::Object* Probe();

    int poolSize_ = 24;
    std::vector<engine::Ref<engine::Object>> pool_;
    int index_ = -1;
};

}  // namespace swishbolt
