// Transforms: rotation conventions, Euler angles, the hierarchy and point/direction conversions.

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "support/core_fixture.h"

namespace engine {
namespace {

using test::CoreTest;
using test::Probe;

std::string Show(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
std::string Show(const glm::quat& q) {
    return "quat(" + std::to_string(q.w) + ", " + Show(glm::vec3(q.x, q.y, q.z)) + ")";
}

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    // Compares each component separately. A NaN makes its comparison false and so counts as a
    // failure.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

// Same rotation, whatever the sign of the quaternion.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the absolute dot product is used; for unit quaternions it
    // is the cosine of half the angle between them. The limit of 1 - 1e-5 lets through about half
    // a degree.
    if (std::abs(glm::dot(a, b)) > 1 - 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(a) << " is not " << Show(b);
}

// Angles compared modulo 360, each also inside (-180, 180].
::testing::AssertionResult SameAngles(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        // Written as a negated range test so that NaN, for which both comparisons are false, fails
        // too.
        if (!(actual[i] > -180.0f && actual[i] <= 180.0f))
            return ::testing::AssertionFailure() << Show(actual) << " leaves (-180, 180]";
        // The difference is taken round the circle: 179.999 and -179.999 are 0.002 degrees apart,
        // not 359.998.
        if (std::abs(DeltaAngle(actual[i], expected[i])) > 1e-2f)
            return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
    }
    return ::testing::AssertionSuccess();
}

const glm::vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

// The world matrix rebuilt from the local values of the whole chain, bypassing any cache.
glm::mat4 ChainMatrix(const Transform& t) {
    // Matrices apply from right to left: scale first, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                      glm::scale(glm::mat4(1), t.LocalScale());
    // Recurses up to the root, whose parent is null, with each parent's matrix placed on the left
    // of its child's.
    return t.Parent() ? ChainMatrix(*t.Parent()) * local : local;
}

::testing::AssertionResult FollowsChain(const Transform& t) {
    const glm::mat4 expected = ChainMatrix(t), actual = t.LocalToWorldMatrix();
    // glm stores columns: the first three are the transformed axes and the last is the world
    // position. Near takes only three components, so w is compared separately.
    for (int c = 0; c < 4; ++c)
        if (!Near(glm::vec3(actual[c]), glm::vec3(expected[c])) ||
            std::abs(actual[c].w - expected[c].w) > 1e-4f)
            return ::testing::AssertionFailure() << t.object().Name() << ": column " << c << " is stale";
    if (auto near = Near(t.Position(), glm::vec3(expected[3])); !near) return near;
    // The position and point conversion are checked next to the matrix, so a stale value in either
    // shows as well. The three different coordinates would reveal swapped axes.
    return Near(t.TransformPoint({1, 2, 3}), glm::vec3(expected * glm::vec4(1, 2, 3, 1)));
}

class TransformTest : public CoreTest {
protected:
    // The reference belongs to the created object and is valid only as long as that object lives.
    Transform& Make(const std::string& name, Object* parent = nullptr) {
        return Object::Create(name, parent)->transform();
    }
};

// Left-handed, y up, z forward; Euler degrees applied z, then x, then y.
TEST_F(TransformTest, EulerAnglesTurnTheAxesByTheConventions) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 axis;
        glm::vec3 turned;
    };
    // The rows with two angles pin down the order. For {0, 90, 90} on up, z turns up into -right
    // and y then turns that into forward; with y first, up would stay up and end as -right.
    for (Case c : {Case{{0, 90, 0}, kForward, kRight}, Case{{0, 90, 0}, kRight, -kForward},
                   Case{{0, 0, 90}, kRight, kUp}, Case{{0, 0, 90}, kUp, -kRight},
                   Case{{90, 0, 0}, kForward, -kUp}, Case{{90, 0, 0}, kUp, kForward},
                   // z first, then x: right turns up, then forward.
                   Case{{90, 0, 90}, kRight, kForward},
                   // x first, then y: forward turns down and stays down; right turns back.
                   Case{{90, 90, 0}, kForward, -kUp}, Case{{90, 90, 0}, kRight, -kForward},
                   Case{{0, 90, 90}, kRight, kUp}, Case{{0, 90, 90}, kUp, kForward}}) {
        SCOPED_TRACE(Show(c.euler) + " on " + Show(c.axis));
        Transform& t = Make("T");
        t.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(t.TransformDirection(c.axis), c.turned));
        // EulerToQuat is checked on its own as well, so it cannot drift from the convention the
        // transform uses.
        EXPECT_TRUE(Near(EulerToQuat(c.euler) * c.axis, c.turned));
    }
    Transform& t = Make("Axes");
    t.SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t.Forward(), kRight));
    EXPECT_TRUE(Near(t.Right(), -kForward));
    EXPECT_TRUE(Near(t.Up(), kUp));
}

TEST_F(TransformTest, EulerAnglesReadBackWrappedToTheHalfOpenRange) {
    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
    // Angles already inside the range come back unchanged, others by whole turns: 540 - 360 = 180,
    // and -400 + 360 = -40. -180 is the open end and reads as 180.
    for (Case c :
         {Case{{0, 0, 0}, {0, 0, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
          Case{{-45, -135, 60}, {-45, -135, 60}}, Case{{0, 270, 0}, {0, -90, 0}},
          Case{{0, -180, 0}, {0, 180, 0}}, Case{{0, 540, 0}, {0, 180, 0}}, Case{{370, 0, 0}, {10, 0, 0}},
          Case{{0, 0, -190}, {0, 0, 170}}, Case{{-30, 400, -400}, {-30, 40, -40}},
          // Past the pole x folds back and y, z turn half round.
          Case{{120, 0, 0}, {60, 180, 180}}, Case{{-100, 30, 0}, {-80, -150, 180}},
          // At the pole z reads 0 and y takes the difference.
          Case{{90, 30, 0}, {90, 30, 0}}, Case{{90, 0, 30}, {90, -30, 0}},
          Case{{-90, 10, 20}, {-90, 30, 0}}}) {
        SCOPED_TRACE(Show(c.set));
        Transform& t = Make("T");
        t.SetLocalEulerAngles(c.set);
        glm::vec3 read = t.LocalEulerAngles();
        // At x = 90 only y - z matters, so {90, 0, 30} reads y = -30. At x = -90 it is the sum, so
        // {-90, 10, 20} reads y = 30. Past the pole, {-100, 30, 0} folds to x = -180 + 100 = -80
        // and y = 30 - 180 = -150.
        EXPECT_TRUE(SameAngles(read, c.read));
        // Several angle triples name one rotation, so the reading is also turned back into a
        // quaternion and compared with what is stored.
        EXPECT_TRUE(SameRotation(EulerToQuat(read), t.LocalRotation()))
            << "the reading names the same rotation";
        // The object has no parent, so its world angles equal its local ones.
        EXPECT_TRUE(SameAngles(t.EulerAngles(), c.read));
    }
}

TEST_F(TransformTest, WrapAngleKeepsAnglesInTheHalfOpenRange) {
    struct Case {
        float in, out;
    };
    // Both ends of the range map to 180: -540 + 720 = 180 and -180 + 360 = 180. Just outside, 190
    // becomes -170.
    for (Case c :
         {Case{0, 0}, Case{180, 180}, Case{-180, 180}, Case{540, 180}, Case{-540, 180}, Case{190, -170},
          Case{-190, 170}, Case{720, 0}, Case{-360, 0}, Case{359.5f, -0.5f}, Case{179.5f, 179.5f}}) {
        EXPECT_FLOAT_EQ(WrapAngle(c.in), c.out) << c.in;
    }
}

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform& parent = Make("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child", &parent.object());
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalEulerAngles({0, 90, 0});

    // The parent scales (1, 0, 0) to (2, 0, 0), turns it 90 degrees about y to (0, 0, -2) and adds
    // (1, 2, 3), which gives (1, 2, 1).
    EXPECT_TRUE(Near(child.Position(), {1, 2, 1}));
    EXPECT_TRUE(SameAngles(child.EulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(Near(child.LossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(parent.TransformPoint({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(parent.InverseTransformPoint({1, 2, 1}), {1, 0, 0}));
    // Directions take only the rotation, so the length stays 1; the vector conversion below also
    // takes the scale and gives length 2. Neither adds the position.
    EXPECT_TRUE(Near(parent.TransformDirection({1, 0, 0}), {0, 0, -1}));
    EXPECT_TRUE(Near(parent.InverseTransformDirection({0, 0, -1}), {1, 0, 0}));
    EXPECT_TRUE(Near(parent.TransformVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Near(parent.InverseTransformVector({0, 0, -2}), {1, 0, 0}));

    child.SetPosition({0, 0, 0});
    // The inverse path: the offset from the parent is (-1, -2, -3), undoing the turn gives (3, -2,
    // -1), and dividing by the scale of 2 gives (1.5, -1, -0.5).
    EXPECT_TRUE(Near(child.LocalPosition(), {1.5f, -1, -0.5f}));
    EXPECT_TRUE(Near(child.Position(), {0, 0, 0}));
    child.SetRotation(glm::quat(1, 0, 0, 0));
    // A world rotation of identity under a parent turned by 90 degrees needs a local turn of -90.
    EXPECT_TRUE(SameAngles(child.LocalEulerAngles(), {0, -90, 0}));
}

TEST_F(TransformTest, NegativeScaleMirrorsPointsAndShowsInLossyScale) {
    Transform& parent = Make("Mirror");
    parent.SetLocalScale({-2, 1, 1});
    Transform& child = Make("Child", &parent.object());
    child.SetLocalScale({1, 3, -1});
    child.SetLocalPosition({1, 1, 1});
    // Without any rotation the lossy scale is the product per axis: -2 * 1, 1 * 3 and 1 * -1.
    EXPECT_TRUE(Near(child.LossyScale(), {-2, 3, -1}));
    EXPECT_TRUE(Near(child.Position(), {-2, 1, 1}));
    // The child takes (1, 0, 0) to (2, 1, 1) with its own scale and position, and the mirroring
    // parent then turns x into -4.
    EXPECT_TRUE(Near(child.TransformPoint({1, 0, 0}), {-4, 1, 1}));
    EXPECT_TRUE(Near(child.InverseTransformPoint({-4, 1, 1}), {1, 0, 0}));
    EXPECT_TRUE(Near(parent.TransformDirection(kRight), kRight)) << "directions ignore scale";
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose) {
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "keep world" : "keep local");
        Transform& parent = Make("Parent");
        parent.SetPosition({10, 0, 0});
        parent.SetEulerAngles({0, 90, 0});
        // x and z are scaled alike, so turns about y cause no shear and the kept world pose can be
        // matched exactly. To keep a world scale of 1, the local scale has to become (0.5, -0.5,
        // 0.5).
        parent.SetLocalScale({2, -2, 2});
        Transform& item = Make("Item");
        item.SetPosition({1, 2, 3});
        item.SetEulerAngles({0, 45, 0});
        item.SetLocalScale({1, 1, 1});

        item.SetParent(&parent, keepWorld);
        EXPECT_EQ(item.Parent(), &parent);
        if (keepWorld) {
            EXPECT_TRUE(Near(item.Position(), {1, 2, 3}));
            EXPECT_TRUE(SameAngles(item.EulerAngles(), {0, 45, 0}));
            EXPECT_TRUE(Near(item.LossyScale(), {1, 1, 1}));
        } else {
            EXPECT_TRUE(Near(item.LocalPosition(), {1, 2, 3}));
            EXPECT_TRUE(SameAngles(item.LocalEulerAngles(), {0, 45, 0}));
            EXPECT_TRUE(Near(item.LocalScale(), {1, 1, 1}));
            EXPECT_TRUE(Near(item.Position(), parent.TransformPoint({1, 2, 3})));
        }
        glm::vec3 world = item.Position();
        // Called without the second argument, SetParent keeps the world pose, so the position must
        // hold in both passes.
        item.SetParent(nullptr);
        EXPECT_EQ(item.Parent(), nullptr);
        EXPECT_TRUE(Near(item.Position(), world));
        // The item was detached above, so each of the two is destroyed by its own call before the
        // next pass.
        DestroyImmediate(&parent.object());
        DestroyImmediate(&item.object());
    }
}

TEST_F(TransformTest, ReparentingIntoItsOwnSubtreeIsRefused) {
    Transform& a = Make("A");
    Transform& b = Make("B", &a.object());
    // Accepting this would close a loop in which a walk up the parents never reaches a root. The
    // call must leave both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(b.IsChildOf(&a));
    EXPECT_FALSE(a.IsChildOf(&b));
}

TEST_F(TransformTest, SiblingIndexGetSetFirstAndLast) {
    Object* parent = Object::Create("Parent");
    Transform& a = Make("A", parent);
    Transform& b = Make("B", parent);
    Transform& c = Make("C", parent);
    // The names are single letters, so joining them gives the child order as one string.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < parent->transform().ChildCount(); ++i)
            names += parent->transform().GetChild(i)->object().Name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(c.SiblingIndex(), 2);
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    EXPECT_EQ(a.SiblingIndex(), 1);
    // The index is the final position: taking A out of CAB leaves CB, and inserting it at 2 gives
    // CBA.
    a.SetSiblingIndex(2);
    EXPECT_EQ(order(), "CBA");
    a.SetAsFirstSibling();
    b.SetAsLastSibling();
    EXPECT_EQ(order(), "ACB");
    // An index out of range is clamped, not refused: -5 means first and 99 means last. GetChild
    // differs and returns null outside the range.
    b.SetSiblingIndex(-5);
    EXPECT_EQ(order(), "BAC");
    b.SetSiblingIndex(99);
    EXPECT_EQ(order(), "ACB");
    EXPECT_EQ(parent->transform().GetChild(3), nullptr);
    EXPECT_EQ(parent->transform().GetChild(-1), nullptr);
    EXPECT_EQ(parent->Children()[0].get(), &a.object());

    // Objects without a parent are ordered among themselves too: Parent has index 0 and Other 1
    // until Other moves to the front.
    Object* other = Object::Create("Other");
    EXPECT_EQ(other->transform().SiblingIndex(), 1);
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().SiblingIndex(), 1);
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    Transform& t = Make("T");
    t.SetPosition({1, 0, 0});
    t.RotateAround({0, 0, 0}, kUp, 90);
    EXPECT_TRUE(Near(t.Position(), {0, 0, -1}));
    EXPECT_TRUE(Near(t.Forward(), kRight));
    // The offset from the pivot is (0, 0, -2); half a turn about x makes it (0, 0, 2), and adding
    // the pivot gives (0, 0, 3).
    t.RotateAround({0, 0, 1}, kRight, 180);
    EXPECT_TRUE(Near(t.Position(), {0, 0, 3}));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    struct Case {
        glm::vec3 from, target, up;
        // The zero vector marks rows without a fixed up direction. There only the right angles and
        // handedness of the frame are checked.
        glm::vec3 upAfter;
    };
    // The row with target (0, 5, 0) looks along its own up hint, which then fixes no roll. For (3,
    // 4, 0) the up axis has to tilt away from the hint to stay perpendicular to forward.
    for (Case c : {Case{{0, 0, 0}, {10, 0, 0}, kUp, kUp}, Case{{1, 1, 1}, {1, 1, -5}, kUp, kUp},
                   Case{{0, 0, 0}, {0, 0, 5}, kRight, kRight}, Case{{0, 0, 0}, {0, 5, 0}, kUp, glm::vec3(0)},
                   Case{{0, 0, 0}, {3, 4, 0}, kUp, glm::vec3(0)}}) {
        SCOPED_TRACE(Show(c.target));
        Transform& t = Make("T");
        t.SetPosition(c.from);
        t.LookAt(c.target, c.up);
        EXPECT_TRUE(Near(t.Forward(), glm::normalize(c.target - c.from)));
        EXPECT_NEAR(glm::dot(t.Up(), t.Forward()), 0, 1e-5f);
        // Up crossed with forward gives right here, as (0, 1, 0) x (0, 0, 1) = (1, 0, 0); a
        // mirrored frame would give the opposite sign.
        EXPECT_TRUE(Near(glm::cross(t.Up(), t.Forward()), t.Right())) << "a proper left-handed frame";
        if (c.upAfter != glm::vec3(0)) {
            EXPECT_TRUE(Near(t.Up(), c.upAfter));
        }
    }
    Transform& parent = Make("Turned");
    // With a turned parent the local rotation has to undo the parent's, or the child would look
    // along a turned direction.
    parent.SetEulerAngles({0, 90, 30});
    Transform& child = Make("Child", &parent.object());
    child.LookAt({0, 0, 10});
    EXPECT_TRUE(Near(child.Forward(), kForward)) << "the target is a world point";
}

TEST_F(TransformTest, LookAtItsOwnPositionKeepsTheRotation) {
    Transform& t = Make("T");
    t.SetPosition({1, 2, 3});
    t.SetEulerAngles({10, 20, 30});
    const glm::quat before = t.Rotation();
    // The direction to the target has zero length and cannot be normalised, so the call has to
    // leave the rotation alone instead of storing NaN.
    t.LookAt({1, 2, 3});
    EXPECT_TRUE(SameRotation(t.Rotation(), before));
}

TEST_F(TransformTest, TranslateInSelfOrWorldSpace) {
    Transform& t = Make("T");
    t.SetEulerAngles({0, 90, 0});
    // Self space is the default: after the turn the object's own z axis points along world right,
    // so the step goes along x.
    t.Translate({0, 0, 2});
    EXPECT_TRUE(Near(t.Position(), {2, 0, 0}));
    t.Translate({0, 0, 2}, Space::World);
    EXPECT_TRUE(Near(t.Position(), {2, 0, 2}));
}

TEST_F(TransformTest, FindChildByPathAndByIndex) {
    Object* root = Object::Create("Canvas");
    Object* area = Object::Create("SafeArea", root);
    Object* score = Object::Create("Score", area);
    // A search by path must not return this one for "SafeArea/Score", although the name matches.
    Object::Create("Score", root);  // same name elsewhere
    // The path is relative and leaves out the name of the transform searched from, while Path and
    // FindObject below start with the root's name.
    EXPECT_EQ(root->transform().Find("SafeArea/Score"), &score->transform());
    EXPECT_EQ(root->transform().Find("SafeArea"), &area->transform());
    EXPECT_EQ(root->transform().Find("SafeArea/Missing"), nullptr);
    EXPECT_EQ(root->transform().Find("Missing/Score"), nullptr);
    EXPECT_EQ(root->transform().GetChild(0), &area->transform());
    EXPECT_EQ(score->Path(), "Canvas/SafeArea/Score");
    EXPECT_EQ(FindObject("Canvas/SafeArea/Score"), score);
}

TEST_F(TransformTest, VersionCountsWrites) {
    Transform& t = Make("T");
    auto v = t.Version();
    t.SetLocalPosition({1, 0, 0});
    // The rotation of a new transform is already identity, so this write changes no value, yet it
    // still counts as one of the three.
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale({2, 2, 2});
    EXPECT_EQ(t.Version(), v + 3);
}

// Each read below fills the cached world matrices; each write to an ancestor must reach them.
TEST_F(TransformTest, CachedWorldPoseFollowsWritesToEveryAncestor) {
    Transform& root = Make("Root");
    Transform& middle = Make("Middle", &root.object());
    Transform& leaf = Make("Leaf", &middle.object());
    Transform& other = Make("Other");
    middle.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({1, 0, 0});
    other.SetPosition({-4, 0, 2});
    // The rows build on each other: every write starts from the hierarchy the previous one left,
    // so their order matters. Other is reached only through middle, while middle hangs under it.
    struct Case {
        const char* write;
        std::function<void()> apply;
    } cases[] = {
        {"root position", [&] { root.SetLocalPosition(glm::vec3(5, 0, 0)); }},
        {"root rotation", [&] { root.SetLocalEulerAngles(glm::vec3(0, 90, 0)); }},
        {"root scale", [&] { root.SetLocalScale(glm::vec3(2, 3, 4)); }},
        {"middle world position", [&] { middle.SetPosition(glm::vec3(1, 1, 1)); }},
        {"middle rotate", [&] { middle.Rotate(glm::vec3(30, 0, 0)); }},
        {"middle look at", [&] { middle.LookAt(glm::vec3(0, 10, 0)); }},
        {"middle under other, keeping local", [&] { middle.SetParent(&other, false); }},
        {"other moves", [&] { other.Translate(glm::vec3(0, 0, 3), Space::World); }},
        {"middle to the root, keeping world", [&] { middle.SetParent(nullptr); }},
        {"middle back under root", [&] { middle.SetParent(&root, false); }},
        {"middle moves among siblings", [&] { Make("Sibling", &root.object()).SetAsFirstSibling(); }},
        {"leaf itself", [&] { leaf.SetLocalScale(glm::vec3(-1, 1, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // This pass both proves the state before the write and reads all three world matrices.
        // Without it the caches could be empty, and a write that fails to invalidate them would go
        // unnoticed.
        for (Transform* t : {&root, &middle, &leaf}) ASSERT_TRUE(FollowsChain(*t));
        c.apply();
        for (Transform* t : {&root, &middle, &leaf}) EXPECT_TRUE(FollowsChain(*t));
    }
}

// Activation hooks run inside a re-parent; they must already see the new chain and, when the world
// pose is kept, the pose it keeps (a pooled collider entering the world reads it).
TEST_F(TransformTest, HooksRunByReparentingReadTheFinalWorldPose) {
    struct Case {
        bool keepWorld;
        // Keeping local, the item's offset of 1 is doubled by the shown parent: 7 + 2 * 1 = 9, at
        // scale 2. Keeping world, it stays at -50 + 1 = -49 with scale 1.
        glm::vec3 seenOnEnable;  // moving from the hidden parent into the shown one
        glm::vec3 scaleOnEnable;
        glm::vec3 seenOnDisable;  // and back
    };
    for (const Case& c :
         {Case{false, {9, 0, 0}, {2, 2, 2}, {-49, 0, 0}}, Case{true, {-49, 0, 0}, {1, 1, 1}, {-49, 0, 0}}}) {
        SCOPED_TRACE(c.keepWorld ? "keep world" : "keep local");
        Object* hidden = Object::Create("Hidden");
        hidden->transform().SetPosition({-50, 0, 0});
        // An inactive parent keeps the item disabled, so moving it under the active one fires
        // "enable" and moving it back fires "disable".
        hidden->SetActive(false);
        Object* shown = Object::Create("Shown");
        shown->transform().SetPosition({7, 0, 0});
        shown->transform().SetLocalScale({2, 2, 2});
        // All expected positions and scales differ from zero, so a hook that never ran would fail
        // the checks.
        glm::vec3 seenOnEnable(0.0f), scaleOnEnable(0.0f), seenOnDisable(0.0f);
        Probe* item = MakeProbe("Item", hidden);
        Transform& t = item->transform();
        item->On("enable", [&] {
            seenOnEnable = t.TransformPoint({0, 0, 0});
            scaleOnEnable = t.LossyScale();
        });
        item->On("disable", [&] { seenOnDisable = t.TransformPoint({0, 0, 0}); });
        t.SetLocalPosition({1, 0, 0});
        // Reads the world pose before the move, so that a value cached under the old parent exists
        // and the hook would expose it if it were still used.
        ASSERT_TRUE(Near(t.TransformPoint({0, 0, 0}), {-49, 0, 0}));

        t.SetParent(&shown->transform(), c.keepWorld);
        EXPECT_TRUE(Near(seenOnEnable, c.seenOnEnable));
        EXPECT_TRUE(Near(scaleOnEnable, c.scaleOnEnable));
        t.SetParent(&hidden->transform(), c.keepWorld);
        // The hook runs when the item already hangs under hidden: keeping local gives -50 + 1 =
        // -49, not the 9 it had under shown.
        EXPECT_TRUE(Near(seenOnDisable, c.seenOnDisable));
        DestroyImmediate(hidden);
        DestroyImmediate(shown);
    }
}

}  // namespace
}  // namespace engine
