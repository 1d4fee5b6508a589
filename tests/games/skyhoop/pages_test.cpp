// The page framework: show and hide with remembered children, elements, the fade, tabs and texts.

#include <pugixml.hpp>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/skyhoop/pages/fading_in_page.h"
#include "games/skyhoop/pages/subpage_button.h"
#include "games/skyhoop/pages/subpage_page.h"
#include "games/skyhoop/pages/text_traduction.h"
#include "games/skyhoop/pages/translator.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

// Counts calls to Show, including those that a parent page makes through the virtual method, then
// lets the real page do its work. Tests use the count to tell a page that was reopened from one
// that merely stayed open.
template <class T>
class Counted : public Page<T> {
public:
    void Show() override {
        ++shows;
        Page<T>::Show();
    }
    int shows = 0;
};

// Page is a template over the page's own type, so each of these empty classes gets a separate
// base, and with it a separate kind of Element.
class Parent : public Counted<Parent> {};
class ChildA : public Counted<ChildA> {};
class ChildB : public Counted<ChildB> {};
class Fader : public FadingInPage<Fader> {};
class Tabs : public SubpagePage<Tabs> {};

// Writes down what its page tells it. It is tied to Parent by type alone, without being handed a
// page. The journal pointer must be set before the page is shown or hidden, since both callbacks
// use it unchecked.
class Listener : public Page<Parent>::Element {
public:
    void OnPageShown() override { journal->push_back("shown"); }
    void OnPageHidden() override { journal->push_back("hidden"); }
    Journal* journal = nullptr;
};

class PagesTest : public SkyhoopWorld {
protected:
    // The page belongs to the object made here, so the reference is good only until that object is
    // destroyed.
    template <class P>
    P& MakePage(const std::string& name) {
        return *Make(name)->AddComponent<P>();
    }
};

TEST_F(PagesTest, APageStartsHiddenWithItsGroupClosed) {
    Parent& p = MakePage<Parent>("P");
    EXPECT_FALSE(p.IsVisible());
    EXPECT_EQ(p.Group()->Alpha(), 0);
    EXPECT_FALSE(p.Group()->Interactable());
    // Transparency alone does not stop a group from taking touches, so the two input flags are
    // checked along with the alpha.
    EXPECT_FALSE(p.Group()->BlocksRaycasts());
    p.Show();
    EXPECT_EQ(p.Group()->Alpha(), 1);
    EXPECT_TRUE(p.Group()->Interactable());
    EXPECT_TRUE(p.Group()->BlocksRaycasts());
}

TEST_F(PagesTest, HidingTheParentRemembersOnlyTheOpenChildAndReopensItOnce) {
    Parent& p = MakePage<Parent>("P");
    ChildA& a = MakePage<ChildA>("A");
    ChildB& b = MakePage<ChildB>("B");
    p.AddChild(&a);
    p.AddChild(&b);
    p.Show();
    a.Show();
    EXPECT_FALSE(b.IsVisible());
    p.Hide();
    EXPECT_FALSE(a.IsVisible());
    // The second Hide finds the child already closed. It must not replace what the first one
    // remembered, or the next Show would open nothing.
    p.Hide();
    int shownBefore = a.shows;
    p.Show();
    EXPECT_TRUE(a.IsVisible());
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(a.shows, shownBefore + 1);
    // Zero calls, which also rules out that the child was opened and closed again along the way.
    EXPECT_EQ(b.shows, 0);
}

TEST_F(PagesTest, AChildGoneWhileRememberedIsSkipped) {
    Parent& p = MakePage<Parent>("P");
    ChildA& a = MakePage<ChildA>("A");
    p.AddChild(&a);
    a.Show();
    p.Hide();
    // Destroyed between Hide and Show, so that the parent reopens its children while one of them
    // no longer exists.
    engine::DestroyImmediate(&a.object());
    p.Show();
    EXPECT_TRUE(p.IsVisible());
}

TEST_F(PagesTest, ElementsHearTheirPageAndLeaveItSafely) {
    Journal journal;
    Parent& p = MakePage<Parent>("P");
    engine::Object* holder = Make("Holder");
    auto* element = holder->AddComponent<Listener>();
    element->journal = &journal;
    p.Show();
    p.Hide();
    EXPECT_EQ(journal, (Journal{"shown", "hidden"}));
    // The element goes first here: it has to sign off from the page, or the Show below would call
    // into a destroyed component.
    engine::DestroyImmediate(holder);
    p.Show();
    EXPECT_EQ(journal.size(), 2u);

    auto* orphan = Make("Orphan")->AddComponent<Listener>();
    orphan->journal = &journal;
    // Now the page goes first. The journal stays at two entries, so destroying a page does not
    // report it as hidden. From here on p must not be used.
    engine::DestroyImmediate(&p.object());
    engine::DestroyImmediate(&orphan->object());  // its page is gone: nothing to leave
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PagesTest, AFadingPageFadesInOverATenthOfASecondAndDoesNotRestart) {
    Fader& f = MakePage<Fader>("F");
    Step();
    f.Show();
    // The page counts as visible from the call itself, while its alpha still starts at 0 and rises
    // with the frames.
    EXPECT_TRUE(f.IsVisible());
    EXPECT_EQ(f.Group()->Alpha(), 0);
    Step(3);
    float midway = f.Group()->Alpha();
    EXPECT_GT(midway, 0.4f);
    EXPECT_LT(midway, 0.6f);
    f.Show();
    // The alpha must be exactly what it was before the call; a restarted fade would have put it
    // back to 0.
    EXPECT_EQ(f.Group()->Alpha(), midway) << "a second show keeps the fade going";
    // Three frames reached about the middle, so four more run past the end, where the alpha has to
    // stop at exactly 1.
    Step(4);
    EXPECT_EQ(f.Group()->Alpha(), 1);
    EXPECT_FALSE(f.Fading());
    f.Hide();
    // Hiding has no fade: the alpha is 0 at once, without a frame in between.
    EXPECT_EQ(f.Group()->Alpha(), 0);
}

class TabsTest : public PagesTest {
protected:
    // The parts of one tab that the tests look at. All are owned by the tab's object and its
    // children, so they go when that object is destroyed.
    struct Tab {
        SubpageButton* button;
        engine::ui::Text* label;
        engine::Object* underline;
    };
    // Builds the whole tab by hand. Its fields are filled in after the component is added, so
    // callers run a frame before they look at the default choice.
    Tab MakeTab(Tabs& page, const std::string& name, bool isDefault) {
        engine::Object* o = Make("Tab" + name);
        o->AddComponent<engine::ui::Image>();
        o->AddComponent<engine::ui::Button>();
        auto* label = engine::Object::Create("Label", o)->AddComponent<engine::ui::Text>();
        engine::Object* line = engine::Object::Create("Underline", o);
        line->AddComponent<engine::ui::Image>();
        auto* tab = o->AddComponent<SubpageButton>();
        tab->parentPage = &page;
        tab->subpageName = name;
        tab->text = label;
        // The button is given the image, while the test keeps the object that holds it, because
        // selection switches that object on and off.
        tab->underline = line->GetComponent<engine::ui::Image>();
        tab->isDefault = isDefault;
        return {tab, label, line};
    }
    // The name must equal the subpageName of a tab; that is how a tab is matched with the group it
    // opens.
    engine::ui::CanvasGroup* Sub(const std::string& name) {
        return Make(name)->AddComponent<engine::ui::CanvasGroup>();
    }
};

TEST_F(TabsTest, SelectingATabMarksItAloneAndShowsOnlyItsSubpage) {
    Tabs& page = MakePage<Tabs>("Tabs");
    std::vector<engine::ui::CanvasGroup*> groups{Sub("One"), Sub("Two"), Sub("Three")};
    for (auto* g : groups) page.subpages.emplace_back(g);
    std::vector<Tab> tabs{MakeTab(page, "One", true), MakeTab(page, "Two", false),
                          MakeTab(page, "Three", false)};
    Step();
    EXPECT_EQ(groups[0]->Alpha(), 1) << "the default tab is chosen at the first frame";
    tabs[1].button->Select();
    // All three are checked, because each has a different past: the first was selected and must be
    // undone, the second is chosen, the third was not touched.
    for (int k = 0; k < 3; ++k) {
        bool chosen = k == 1;
        EXPECT_EQ(tabs[k].label->GetColor(),
                  chosen ? SubpageButton::kSelectedColor : SubpageButton::kNormalColor);
        EXPECT_EQ(tabs[k].label->GetFontStyle(),
                  chosen ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal);
        EXPECT_EQ(tabs[k].underline->ActiveSelf(), chosen);
        EXPECT_EQ(groups[k]->Alpha(), chosen ? 1 : 0);
        EXPECT_EQ(groups[k]->BlocksRaycasts(), chosen);
    }
}

TEST_F(TabsTest, ADestroyedTabLeavesItsGroup) {
    Tabs& page = MakePage<Tabs>("Tabs");
    Tab kept = MakeTab(page, "One", false);
    Tab gone = MakeTab(page, "Two", false);
    Step();
    EXPECT_EQ(SubpageButton::GroupOf(&page).size(), 2u);
    engine::DestroyImmediate(&gone.button->object());
    EXPECT_EQ(SubpageButton::GroupOf(&page), (std::vector<SubpageButton*>{kept.button}));
    // Selecting one tab also resets the others in its group, so a destroyed tab left in the list
    // would be reached here. The page has no subpages, so a name that matches none must do no harm
    // either.
    kept.button->Select();
    EXPECT_EQ(kept.label->GetColor(), SubpageButton::kSelectedColor);
}

TEST_F(PagesTest, ACapsTextShowsItsTranslationUpperCased) {
    engine::Object* o = Make("Label");
    auto* text = o->AddComponent<engine::ui::Text>();
    text->SetText("Play");
    auto* traduction = o->AddComponent<TextTraduction>();
    EXPECT_EQ(text->GetText(), "Play");
    traduction->caps = true;
    // The flag takes effect when the text is refreshed; the text was already filled in when the
    // component was added.
    traduction->Refresh();
    EXPECT_EQ(text->GetText(), "PLAY");
    EXPECT_EQ(Translator::Translate("Combo!"), "Combo!");
}

TEST_F(PagesTest, ALanguageTableKeysOnTheLowerCasedValueAndRejectsARepeat) {
    // The table is shared by the whole program, so entries from earlier loads have to go before
    // this one is checked.
    Translator::Clear();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<texts>
        <text value="Play"><fr>Jouer</fr><de>Spielen</de></text>
        <text value="Best"><de>Beste</de></text>
        <text value="PLAY"><fr>Encore</fr></text></texts>)"));
    // The third entry, PLAY, lower-cases to the key of the first and is refused. Entries read
    // before the throw stay in the table, which is why Jouer can still be found below.
    EXPECT_THROW(Translator::LoadLanguage(doc.child("texts"), "fr"), std::invalid_argument);
    EXPECT_EQ(Translator::Traductions().at("play"), "Jouer");
    // This entry has a German text but no French one, so loading French leaves it out instead of
    // storing an empty translation.
    EXPECT_EQ(Translator::Traductions().count("best"), 0u);
}

}  // namespace
}  // namespace skyhoop::test
