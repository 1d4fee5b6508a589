/*
 * Wakes the bodies that touch the given one, then those whose fixtures' boxes overlap its own.
 */
#include "engine/physics2d/box2d_glue.h"

namespace engine {
namespace {

class Waker : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        // True keeps the query going; false would stop it at the first fixture found.
        return true;
    }
};

}  // namespace

void WakeAround(b2World& world, b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    Waker waker;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            world.QueryAABB(&waker, f->GetAABB(child));
}

}  // namespace engine
