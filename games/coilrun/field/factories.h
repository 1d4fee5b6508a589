#pragma once
// The pools of the playfield's objects, one per kind, each the scene's single instance of its class.
// A take puts the object under the factory's root without keeping its world placement; the caller
// then places it.

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "games/coilrun/effects/effects.h"
#include "games/coilrun/field/ball_item.h"
#include "games/coilrun/field/bar.h"
#include "games/coilrun/field/block.h"
#include "games/coilrun/snake/ball.h"
#include "toolkit/poolkit/pool.h"

namespace coilrun {

template <class Factory, class T>
class ItemFactory : public engine::SingleInstance<Factory, PoolKit::Pool<T>> {
public:
    using Item = T;

    // Where handed-out objects live (ballsRoot, blocksRoot... of each kind).
    engine::Ref<engine::Object> root;

    T* Take() {
        T* item = this->CreatePoolInstance();
        if (item && root) item->transform().SetParent(&root->transform(), false);
        return item;
    }

    void OnCreate() override {
        if (!this->ClaimInstance(engine::kFirstWinsWarned)) return;
        PoolKit::Pool<T>::OnCreate();
    }
    void OnDestroy() override { this->ReleaseInstance(); }
};

class BallFactory : public ItemFactory<BallFactory, Ball> {
public:
    Ball* CreateBall() { return Take(); }
};

class BallItemFactory : public ItemFactory<BallItemFactory, BallItem> {
public:
    BallItem* CreateBallItem() { return Take(); }
};

class BarFactory : public ItemFactory<BarFactory, Bar> {
public:
    Bar* CreateBar() { return Take(); }
};

class BlockFactory : public ItemFactory<BlockFactory, Block> {
public:
    Block* CreateBlock() { return Take(); }
};

class BallFxFactory : public ItemFactory<BallFxFactory, BallFx> {
public:
    engine::Ref<engine::Object> ballFxModel;  // kept for scenes; the pool's own model is copied
    BallFx* CreateBallFx() { return Take(); }
};

class BlockFxFactory : public ItemFactory<BlockFxFactory, BlockFx> {
public:
    engine::Ref<engine::Object> blockFxModel;  // kept for scenes; the pool's own model is copied
    BlockFx* CreateBlockFx() { return Take(); }
};

}  // namespace coilrun
