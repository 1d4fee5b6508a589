/*
 * Tests swapping scene objects for copies of a model, and a component that sets a canvas group's
 * alpha from a graphic's colour. The replacement tests share a shelf with three named children and
 * a crate model built from a template. A copy is recognised by its marker component, while name,
 * place and flags must come from the object it replaced. The alpha test runs whole frames, since
 * the link does its work during the step.
 */
#include "toolkit/mesh/replace_by/replace_by_utility.h"

#include <gtest/gtest.h>

#include "engine/resources/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/core_fixture.h"
#include "toolkit/mesh/link_ui_alpha_to_group_alpha.h"

namespace ReplaceBy {
namespace {

// Among these objects only the crate template adds this, so finding it on a shelf child proves
// that the child is a copy of the model.
class Marker : public engine::Component {};

class ReplaceByTest : public engine::test::CoreTest {
protected:
    ReplaceByTest() {
        const engine::Template& t = engine::Templates::Register("Tests/Crate", [] {
            engine::Object* crate = engine::Object::Create("Crate");
            crate->AddComponent<Marker>();
            // The scale of 2 differs from the 3 given to B later, so a test can tell whose scale
            // the copy took.
            crate->transform().SetLocalScale({2, 2, 2});
            return crate;
        });
        // The model has to come from a template; the plain object in a later test is refused
        // because it does not.
        model_ = engine::Instantiate(t);
        parent_ = engine::Object::Create("Shelf");
        for (const char* name : {"A", "B", "C"}) engine::Object::Create(name, parent_);
    }

    // Looks the child up in the hierarchy at each call, so after a replacement the same index
    // gives the copy. Pointers taken earlier may refer to the replaced object.
    engine::Object* Child(int index) const { return &parent_->transform().GetChild(index)->object(); }

    engine::Object* model_ = nullptr;
    engine::Object* parent_ = nullptr;
};

TEST_F(ReplaceByTest, TheCopyTakesThePlaceNameAndFlagsOfTheReplacedObject) {
    engine::Object* b = Child(1);
    b->transform().SetLocalPosition({1, 2, 3});
    b->transform().SetLocalEulerAngles({0, 90, 0});
    b->transform().SetLocalScale({3, 3, 3});
    b->SetActive(false);

    engine::Object* copy = ReplaceByUtility::ReplaceBy(b, model_, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "B");
    EXPECT_FALSE(copy->ActiveSelf()) << "an inactive object gives an inactive copy";
    EXPECT_EQ(copy->Parent(), parent_);
    EXPECT_EQ(copy->transform().SiblingIndex(), 1);
    EXPECT_EQ(parent_->transform().ChildCount(), 3);
    EXPECT_EQ(copy->transform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(copy->transform().LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(copy->transform().LocalScale(), glm::vec3(3, 3, 3));
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(engine::FindObject("B"), nullptr) << "the replaced object is gone at once";

    // With true as the last argument the copy takes the model's scale; with false, as above, it
    // keeps that of the replaced object.
    engine::Object* scaled = ReplaceByUtility::ReplaceBy(Child(0), model_, true);
    EXPECT_EQ(scaled->transform().LocalScale(), glm::vec3(2, 2, 2)) << "the model's scale overrides";
}

TEST_F(ReplaceByTest, AListIsReplacedInOrderAndMissingPiecesDoNothing) {
    // A and C are picked so that B, left between them, shows that the sibling order and the
    // untouched child survive.
    std::vector<engine::Object*> targets{Child(0), Child(2)};
    std::vector<engine::Object*> created;
    ReplaceByUtility::ReplaceBy(&targets, model_, &created, false);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0]->Name(), "A");
    EXPECT_EQ(created[1]->Name(), "C");
    EXPECT_EQ(Child(1)->Name(), "B");

    EXPECT_EQ(ReplaceByUtility::ReplaceBy(Child(1), nullptr, false), nullptr);
    EXPECT_EQ(ReplaceByUtility::ReplaceBy(nullptr, model_, false), nullptr);
    std::vector<engine::Object*> one{Child(1)};
    ReplaceByUtility::ReplaceBy(&one, model_, nullptr, false);
    EXPECT_NE(Child(1)->GetComponent<Marker>(), nullptr) << "no list of copies is needed";
    ReplaceByUtility::ReplaceBy(nullptr, model_, &created, false);
    // A null target list neither clears the output list nor adds to it, so the two earlier copies
    // remain.
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(ReplaceByTest, AModelTheEngineCannotCopyReplacesNothing) {
    engine::Object* plain = engine::Object::Create("Plain");
    // The refusal must come before the target is removed, which is why A is still expected in its
    // place.
    EXPECT_EQ(ReplaceByUtility::ReplaceBy(Child(0), plain, false), nullptr);
    EXPECT_EQ(Child(0)->Name(), "A");
}

class LinkUiAlphaTest : public engine::test::CoreTest {};

TEST_F(LinkUiAlphaTest, TheGroupFollowsTheGraphicByItsScaleAfterEveryFrame) {
    engine::Object* o = engine::Object::Create("Panel");
    auto* image = o->AddComponent<engine::ui::Image>();
    auto* group = o->AddComponent<engine::ui::CanvasGroup>();
    auto* link = o->AddComponent<mz::LinkUiAlphaToGroupAlpha>();
    link->rendererFrom = image;
    link->groupTo = group;
    link->scale = 0.5f;
    image->SetColor(engine::Color(1, 1, 1, 0.2f));
    rt_.Step(0.02f);
    // The scale blends from full alpha towards the graphic's: 1 - (1 - 0.2) * 0.5 = 0.6, not the
    // plain product 0.1. At scale 1 the group takes 0.2 exactly.
    EXPECT_NEAR(group->Alpha(), 0.6f, 1e-6f);
    link->scale = 1;
    rt_.Step(0.02f);
    EXPECT_NEAR(group->Alpha(), 0.2f, 1e-6f);
    link->rendererFrom = nullptr;
    // Called directly with no graphic set, the update must leave the group at its last alpha.
    link->UpdateLink();
    EXPECT_NEAR(group->Alpha(), 0.2f, 1e-6f);
}

}  // namespace
}  // namespace ReplaceBy
