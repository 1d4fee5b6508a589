/*
 * Builds the launcher's overlay and wires its widgets to the services behind them.
 * BuildServiceViews makes the canvas and a safe-area node, then hangs the promotion panels, the
 * network warning, the modal views and the toast under that node. The panels and the warning label
 * go to the MyAds passed in, while the offer, reward, rating and toast components are created here
 * on their own views. Button callbacks find their service through an engine::Ref or
 * MyAds::Instance() and test it before the call, so a tap after the service is gone does nothing.
 */
#include "launcher/services/views/service_views.h"

#include "engine/core/object.h"
#include "engine/ui/fade_in.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "launcher/services/inter_my_ads.h"
#include "launcher/services/keep_across_scenes.h"
#include "launcher/services/my_ads.h"
#include "launcher/services/my_rate.h"
#include "launcher/services/my_tip_view.h"
#include "launcher/services/remove_ads_by_install_game.h"
#include "launcher/services/views/menu_layout.h"
#include "launcher/services/views/palette.h"
#include "launcher/services/views/promo_slots.h"
#include "launcher/services/views/widget_style.h"

namespace launcher {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;

namespace {

using engine::ui::TextAnchor;
// Canvases with a lower order draw beneath the overlay, so a scene that should stay under it needs
// an order below 30000.
constexpr int kSortingOrder = 30000;

// A promotion panel: the icon is its first child and the name its second, as MyAds expects.
engine::Object* PromoPanel(const std::string& name, engine::Object* parent, const kit::Box& box, bool large) {
    // The `large` flag picks a whole set of measures as well as the GET button, so a new panel
    // size needs its margins, fonts and text width checked together.
    engine::Object* panel = kit::Node(name, parent, box);
    kit::Paint(panel, kit::Rounded(box.size, large ? 36.0f : 28.0f), palette::kCardEdge, true);
    float icon = box.size.y - (large ? 36.0f : 24.0f);
    kit::Box iconBox{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {large ? 20.0f : 12.0f, 0}, {icon, icon}};
    // Must stay the first node made under the panel, with the name node next: the lookup goes by
    // child position, so anything inserted before them shifts both.
    engine::Object* image = kit::Node("Icon", panel, iconBox);
    // A star until the promoted app's icon arrives.
    kit::Paint(image, icons::StarShape(), palette::kAccent);
    float textLeft = iconBox.position.x + icon + 20.0f;
    // What is left after the icon and the right margin. The 380 x 120 panel has a 96 icon, text
    // from 12 + 96 + 20 = 128 and a width of 380 - 128 - 20 = 232. The 960 x 170 panel has a 134
    // icon, text from 174 and a width of 960 - 174 - 210 = 576.
    float textWidth = box.size.x - textLeft - (large ? 210.0f : 20.0f);
    engine::Object* label =
        kit::Node("Name", panel,
                  {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {textLeft, large ? -18.0f : -14.0f}, {textWidth, 60}});
    kit::Label(label, "More games", large ? 44 : 24, palette::kText, true, TextAnchor::MiddleLeft);
    // Created after the name to keep the child order, though its positive offset places it above
    // the name on screen.
    engine::Object* tag =
        kit::Node("Sponsored", panel,
                  {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {textLeft, large ? 30.0f : 22.0f}, {textWidth, 40}});
    kit::Label(tag, "SPONSORED", large ? 26 : 20, palette::kTextSoft, false, TextAnchor::MiddleLeft);
    if (large) {
        // Ends 24 units from the right edge and is 170 wide, so it uses 194 of the 210 units kept
        // free of text and leaves a gap of 16.
        engine::Object* get = kit::Node("Get", panel, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {170, 84}});
        kit::Paint(get, kit::Rounded({170, 84}, 42), palette::kAccent);
        kit::Label(kit::Fill("Label", get), "GET", 38, palette::kSkyBottom);
    }
    // The whole panel is the button, GET included. The instance is looked up at the tap rather
    // than captured, so the panel holds no pointer to it.
    kit::Clickable(panel, WidgetStyle(), [] {
        if (MyAds* ads = MyAds::Instance()) ads->ClickMyads();
    });
    // Starts hidden, so the placeholder star and text stay out of sight until the panel is
    // switched on.
    panel->SetActive(false);
    return panel;
}

// A dimmed full-screen layer that takes every tap, with a card in the middle.
engine::Object* Modal(const std::string& name, engine::Object* parent, glm::vec2 cardSize,
                      engine::Object** card) {
    // The two results have separate uses: callers put the service component on the returned view
    // and their widgets on the card written through `card`.
    engine::Object* view = kit::Fill(name, parent);
    view->AddComponent<engine::ui::DeliberateOverlay>();
    kit::Paint(view, nullptr, palette::kScrim, true);
    view->AddComponent<engine::ui::FadeIn>();
    *card = kit::Card("Card", view, kit::Box::At({0.5f, 0.5f}, {0, 40}, cardSize), 56, palette::kCard,
                      WidgetStyle());
    return view;
}

// Centred 30 units in from the card's top right corner. With a radius of 55 the disc stands out 25
// units past both edges. The label is written through the pointer unconditionally, so callers pass
// a valid one even when they have no further use for it.
engine::Object* CloseCorner(engine::Object* card, std::function<void()> onClick, engine::ui::Text** label) {
    engine::Object* close = kit::Node("Close", card, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {110, 110}});
    kit::Paint(close, kit::Disc(), palette::kCoral, true);
    engine::Object* text = kit::Fill("Label", close);
    *label = kit::Label(text, "X", 48, palette::kText);
    kit::Clickable(close, WidgetStyle(), std::move(onClick));
    return close;
}

// Heights measured from the card's bottom keep the rows apart: the button covers 75 to 225, the
// description 260 to 330, the name 340 to 490 and the icon 530 to 930.
void BuildOffer(engine::Object* overlay) {
    engine::Object* card = nullptr;
    engine::Object* view = Modal("InterMyAds", overlay, {860, 1120}, &card);
    // The component has to exist before the buttons, whose callbacks refer to it, but gets its
    // widgets only at the end, once they have been made.
    auto* offer = view->AddComponent<InterMyAds>();
    kit::Label(kit::Node("Caption", card, kit::Box::At({0.5f, 1}, {0, -90}, {700, 60})), "SPONSORED", 34,
               palette::kAccent);
    engine::Object* icon = kit::Node("Icon", card, kit::Box::At({0.5f, 0.5f}, {0, 170}, {400, 400}));
    auto* iconImage = kit::Paint(icon, kit::Rounded({400, 400}, 88), engine::Color::White());
    // Names come from the list: room for two lines, and a longer one loses what does not fit.
    engine::Object* name = kit::Node("Name", card, kit::Box::At({0.5f, 0.5f}, {0, -145}, {760, 150}));
    auto* nameText = kit::Label(name, "", 60, palette::kText);
    nameText->SetVerticalOverflow(engine::ui::VerticalWrapMode::Truncate);
    engine::Object* des = kit::Node("Description", card, kit::Box::At({0.5f, 0.5f}, {0, -265}, {760, 70}));
    auto* desText = kit::Label(des, "", 36, palette::kTextSoft, false);
    // A description longer than its 70 unit row is cut rather than drawn over the button below.
    desText->SetVerticalOverflow(engine::ui::VerticalWrapMode::Truncate);
    kit::WordButton("Install", card, kit::Box::At({0.5f, 0}, {0, 150}, {600, 150}), "INSTALL",
                    palette::kCoral, WidgetStyle(), [offer = engine::Ref<InterMyAds>(offer)] {
                        if (offer) offer->ClickAds();
                    });
    engine::ui::Text* closeLabel = nullptr;
    CloseCorner(
        card,
        [offer = engine::Ref<InterMyAds>(offer)] {
            if (offer) offer->CloseAds();
        },
        &closeLabel);
    // The description comes before the name here. Both are Text pointers, so a swapped pair would
    // compile and show each string in the other's place.
    offer->SetWidgets(iconImage, desText, nameText, closeLabel);
}

void BuildInstallReward(engine::Object* overlay) {
    engine::Object* card = nullptr;
    engine::Object* view = Modal("RemoveAdsByInstallGame", overlay, {880, 1180}, &card);
    auto* reward = view->AddComponent<RemoveAdsByInstallGame>();
    // One Ref is copied into the three callbacks below, and each copy is tested on its own when
    // its button is tapped.
    engine::Ref<RemoveAdsByInstallGame> ref(reward);
    kit::Label(kit::Node("Title", card, kit::Box::At({0.5f, 1}, {0, -110}, {760, 90})),
               "No more full-screen ads", 54, palette::kText);
    kit::Label(kit::Node("Hint", card, kit::Box::At({0.5f, 1}, {0, -230}, {740, 130})),
               "Install this game, then tap CHECK:\nfull-screen ads stop for this session.", 34,
               palette::kTextSoft, false);
    engine::Object* icon = kit::Node("Icon", card, kit::Box::At({0.5f, 0.5f}, {0, 40}, {300, 300}));
    auto* iconImage = kit::Paint(icon, icons::StarShape(), palette::kAccent);
    // Hands over the image already showing the star, so the component works on this widget instead
    // of making its own.
    reward->SetIcon(iconImage);
    kit::WordButton("Install", card, kit::Box::At({0.5f, 0}, {0, 330}, {600, 140}), "INSTALL",
                    palette::kCoral, WidgetStyle(), [ref] {
                        if (ref) ref->EnterLink();
                    });
    // Sits below INSTALL in the order the hint describes. The buttons cover 80 to 220 and 260 to
    // 400 units from the card's bottom, which leaves 40 between them.
    kit::WordButton("Check", card, kit::Box::At({0.5f, 0}, {0, 150}, {600, 140}), "CHECK", palette::kGame[5],
                    WidgetStyle(), [ref] {
                        if (ref) ref->CheckAppInstall();
                    });
    // Needed only as a target for CloseCorner; this view keeps its "X" as it is.
    engine::ui::Text* closeLabel = nullptr;
    CloseCorner(
        card,
        [ref] {
            if (ref) ref->Close();
        },
        &closeLabel);
}

void BuildRatePrompt(engine::Object* overlay) {
    engine::Object* card = nullptr;
    engine::Object* view = Modal("MyRate", overlay, {880, 900}, &card);
    auto* rate = view->AddComponent<MyRate>();
    engine::Ref<MyRate> ref(rate);
    // Centres fall at -280, -140, 0, 140 and 280, so the 120 wide stars have gaps of 20 and the
    // row stays centred. No callback is attached to them: rating goes through the button below.
    for (int i = 0; i < 5; ++i)
        icons::Star(card, kit::Box::At({0.5f, 1}, {(i - 2) * 140.0f, -170}, {120, 120}), palette::kAccent);
    kit::Label(kit::Node("Title", card, kit::Box::At({0.5f, 0.5f}, {0, 60}, {780, 90})),
               "Enjoying the games?", 58, palette::kText);
    kit::Label(kit::Node("Hint", card, kit::Box::At({0.5f, 0.5f}, {0, -30}, {780, 70})),
               "A five-star rating helps us a lot!", 36, palette::kTextSoft, false);
    kit::WordButton("Rate", card, kit::Box::At({0.5f, 0}, {0, 260}, {600, 140}), "RATE NOW", palette::kCoral,
                    WidgetStyle(), [ref] {
                        if (ref) ref->Rate();
                    });
    // Shorter than RATE NOW and in the card's edge colour, which leaves the coral button as the
    // main choice.
    kit::WordButton("Later", card, kit::Box::At({0.5f, 0}, {0, 100}, {600, 110}), "LATER", palette::kCardEdge,
                    WidgetStyle(), [ref] {
                        if (ref) ref->CloseRate();
                    });
}

void BuildToast(engine::Object* overlay) {
    // Covers 360 to 480 units above the bottom of the safe area, well clear of the 168 unit banner
    // strip.
    engine::Object* toast = kit::Node("MyTipView", overlay, kit::Box::At({0.5f, 0}, {0, 420}, {940, 120}));
    kit::Paint(toast, kit::Rounded({940, 120}, 60), engine::Color::FromHex(0x0B0C22).WithAlpha(0.92f));
    // Brought to the front over whatever the game shows, for two seconds.
    toast->AddComponent<engine::ui::DeliberateOverlay>();
    auto* view = toast->AddComponent<MyTipView>();
    // The inset of 20 keeps the words off the rounded ends of the bar.
    engine::Object* text = kit::Fill("Text", toast, 20);
    auto* label = kit::Label(text, "", 38, palette::kText);
    view->SetLabel(label);
    toast->AddComponent<engine::ui::FadeIn>();
}

// Shown and hidden by the promotion manager; hidden until then.
void BuildNetworkWarning(engine::Object* overlay, MyAds& promotion) {
    engine::Object* warning = kit::Node("Warning", overlay, kit::Box::At({0.5f, 1}, {0, -80}, {900, 70}));
    warning->AddComponent<engine::ui::DeliberateOverlay>();
    auto* label = kit::Label(warning, MyAds::kNoNetworkMessage, 36, palette::kCoral);
    // The label is 900 units wide, so without this it could take taps meant for what lies under
    // it.
    label->SetRaycastTarget(false);
    // Handed over before it is hidden; from here on its visibility is up to `promotion`.
    promotion.SetWarning(label);
    warning->SetActive(false);
}

}  // namespace

engine::Object* BuildServiceViews(MyAds& promotion) {
    engine::Object* canvas = kit::Canvas("LauncherOverlay", kReference, kSortingOrder);
    // Set on the root canvas, so the views below it are kept along with it.
    canvas->AddComponent<KeepAcrossScenes>();
    engine::Object* safe = kit::SafeArea(canvas);
    // The order is top right, middle right, main. Keep it when adding a panel, since the receiver
    // gets a plain list without names.
    std::vector<engine::Ref<engine::Object>> panels;
    panels.emplace_back(PromoPanel("PromoTopRight", safe, promo_slots::kTopRight, false));
    panels.emplace_back(PromoPanel("PromoMiddleRight", safe, promo_slots::kMiddleRight, false));
    panels.emplace_back(
        PromoPanel("PromoMain", safe,
                   kit::Box::At({0.5f, 0.5f}, menu_layout::kPromoCentre, menu_layout::kPromoSize), true));
    promotion.SetPanels(std::move(panels));
    // Built after the panels and before the modal views, so an open modal's scrim also covers the
    // warning.
    BuildNetworkWarning(safe, promotion);
    BuildOffer(safe);
    BuildInstallReward(safe);
    BuildRatePrompt(safe);
    BuildToast(safe);
    return canvas;
}

}  // namespace launcher
