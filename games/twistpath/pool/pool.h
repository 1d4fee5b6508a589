#pragma once
// Ready-made copies of one template. GetPart hands out the first switched-off copy; every frame the
// copies in use that may be removed are switched off and taken back, in hand-out order. A pool that
// runs dry grows by one copy and says so in the log rather than handing out nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "games/twistpath/pool/poolable.h"

namespace engine {
class Template;
}

namespace twistpath {

class Pool : public engine::Component {
public:
    // Set by the scene before the pool is created.
    void Configure(const engine::Template* poolPart, int size) {
        poolPart_ = poolPart;
        size_ = size;
    }

    // `prepare` places the copy before it is switched on, so that it enters the world where it goes.
    IPoolable* GetPart(const std::function<void(IPoolable&)>& prepare = {});
    // Every copy in use goes back.
    void Init();
    const std::vector<engine::Ref<IPoolable>>& Used() const { return used_; }
    int AvailableCount() const { return static_cast<int>(available_.size()); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    IPoolable* MakeCopy();
    void TakeBack(IPoolable& part);

    const engine::Template* poolPart_ = nullptr;
    int size_ = 0;
    std::vector<engine::Ref<IPoolable>> available_;
    std::vector<engine::Ref<IPoolable>> used_;
};

}  // namespace twistpath
