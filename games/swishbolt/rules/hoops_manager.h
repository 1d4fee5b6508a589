#pragma once
// Two fixed pools of hoops, one per side, and the one sphere collider that links the ball to the nets.
//
// A request probes the pool with growing steps from the index it last handed out (steps 1, 2, 3...,
// at most n - 1 probes, the index moving with each), and when the probes find no free hoop it scans
// the whole pool, so a request comes back empty only when every hoop of that side is out.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class ClothSphereCollider;
class Template;
}  // namespace engine

namespace swishbolt {

class Hoop;

class HoopsManager : public engine::SingleInstance<HoopsManager> {
public:
    static constexpr float kParkedX = 10.0f;

    struct EditorReferences {
        const engine::Template* hoopTemplate = nullptr;
        int poolSize = 4;
        const engine::Template* clothColliderTemplate = nullptr;
        engine::Ref<engine::ClothSphereCollider> clothCollider;
    };
    EditorReferences references;

    // None when every hoop of that side is out.
    Hoop* GetNextLeft();
    Hoop* GetNextRight();
    void ResetPool();
    // Every hoop back in its pool, hidden, its colliders off and its net free: for the end of a mode.
    void ReturnAll();
    void SetNetCollision(bool state);
    // Made from its template on first use.
    engine::ClothSphereCollider* HoopNetCollider();

    const std::vector<engine::Ref<Hoop>>& LeftPool() const { return leftPool_; }
    const std::vector<engine::Ref<Hoop>>& RightPool() const { return rightPool_; }
    int LeftIndex() const { return leftIndex_; }
    int RightIndex() const { return rightIndex_; }

    // The pool's probe, as a pure function over which hoops are taken. Moves index; -1 when none is free.
    static int ProbeFree(const std::vector<bool>& taken, int& index);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Hoop* GetNext(std::vector<engine::Ref<Hoop>>& pool, int& index);

    std::vector<engine::Ref<Hoop>> leftPool_;
    std::vector<engine::Ref<Hoop>> rightPool_;
    int leftIndex_ = -1;
    int rightIndex_ = -1;
};

}  // namespace swishbolt
