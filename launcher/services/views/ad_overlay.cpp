/*
 * Mirrors the ad network's state onto a canvas. Build creates the banner strip and the full-screen
 * placeholder once and hands them to the component; OnUpdate then asks the current network each
 * frame what is showing and switches the parts on or off. Taps travel the other way: the click
 * handlers only tell the network, and the picture follows at a later update. The overlay therefore
 * keeps no ad state of its own.
 */
#include "launcher/services/views/ad_overlay.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/ref_object.h"
#include "engine/render/screen.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "launcher/services/ads_pump.h"
#include "launcher/services/keep_across_scenes.h"
#include "launcher/services/views/menu_layout.h"
#include "launcher/services/views/palette.h"
#include "launcher/services/views/widget_style.h"

namespace launcher {

namespace kit = engine::ui::kit;
namespace icons = engine::ui::icons;

namespace {

// Must stay higher than the sorting order of the other canvases, or they would cover a showing ad.
constexpr int kSortingOrder = 32000;
// The standard 320 x 50 banner at the reference width.
constexpr glm::vec2 kBannerSize{1080.0f, menu_layout::kBannerHeight};

using engine::SetActive;

}  // namespace

void AdOverlay::SetParts(const Parts& parts) {
    banner_ = parts.banner;
    fullScreen_ = parts.fullScreen;
    title_ = parts.title;
    countdown_ = parts.countdown;
    closeButton_ = parts.closeButton;
}

void AdOverlay::OnUpdate() {
    engine::AdNetwork& network = AdsPump::Current().Network();
    // Handled before the early return below, so the banner follows the network whether or not a
    // full-screen ad is up.
    SetActive(banner_, !network.VisibleBanners().empty());
    std::optional<engine::FullScreenAd> ad = network.ShowingAd();
    SetActive(fullScreen_, ad.has_value());
    if (!ad) return;
    bool video = ad->kind == engine::AdKind::RewardedVideo;
    if (title_) title_->SetText(video ? "Rewarded video" : "Advertisement");
    if (countdown_) {
        // Rounding up keeps the count from reaching 0 early: 2.3 seconds left reads "Close in 3",
        // and 0.2 seconds left still reads 1.
        int seconds = static_cast<int>(std::ceil(ad->secondsRemaining));
        // Once closing is allowed the number disappears, and only a video whose reward has been
        // paid says "Reward earned!".
        std::string text = ad->closeAvailable
                               ? (video && ad->rewardPaid ? "Reward earned!" : "You can close now")
                               : (video ? "Reward in " : "Close in ") + std::to_string(seconds);
        countdown_->SetText(text);
    }
    SetActive(closeButton_, ad->closeAvailable);
}

engine::Rect AdOverlay::BannerOnScreen() {
    // It stands on the safe area's bottom edge.
    engine::Rect safe = engine::Screen::SafeArea();
    // The banner's size is in reference units and the scale turns it into pixels: at a scale of
    // 0.5 the width of 1080 becomes 540, and the left edge lies 270 pixels left of the safe area's
    // centre. This has to agree with the bottom-centre placement of the banner node in Build,
    // since games lay out around the result.
    glm::vec2 size = kBannerSize * ScreenScale();
    return {safe.Center().x - size.x / 2, safe.YMin(), size.x, size.y};
}

engine::Object* AdOverlay::Build() {
    engine::Object* canvas = kit::Canvas("AdScreen", kReference, kSortingOrder);
    canvas->AddComponent<KeepAcrossScenes>();
    Parts parts;

    // A real banner sits above the home indicator, inside the safe area.
    engine::Object* banner =
        kit::Node("Banner", kit::SafeArea(canvas), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, kBannerSize});
    // Taps go through to the game below, which lays out around the strip.
    kit::Paint(banner, nullptr, engine::Color::FromHex(0xF4F5FB));
    engine::Object* badge = kit::Node("AdBadge", banner, kit::Box::At({0, 0.5f}, {80, 0}, {96, 56}));
    kit::Paint(badge, kit::Rounded({96, 56}, 12), palette::kAccent, true);
    kit::Label(kit::Fill("Text", badge), "AD", 32, palette::kSkyBottom);
    kit::Label(kit::Node("Caption", banner, kit::Box::At({0.5f, 0.5f}, {40, 0}, {760, 80})),
               "Your banner could be here", 40, palette::kSkyBottom, false);
    parts.banner = banner;

    // Its parent is the canvas and not the safe area, so the placeholder also covers the screen's
    // margins.
    engine::Object* full = kit::Fill("FullScreenAd", canvas);
    full->AddComponent<engine::ui::DeliberateOverlay>();
    kit::Paint(full, nullptr, engine::Color::FromHex(0x0E0F24), true);
    // The handler looks up the current pump at the time of the tap instead of capturing a network,
    // so it holds no reference that could go stale.
    kit::Clickable(full, WidgetStyle(), [] { AdsPump::Current().Network().PressShowingAd(); });
    engine::Object* frame = kit::Card("Frame", full, kit::Box::At({0.5f, 0.5f}, {0, 60}, {900, 900}), 60,
                                      palette::kCard, WidgetStyle());
    icons::Play(frame, kit::Box::At({0.5f, 0.5f}, {0, 80}, {300, 300}), palette::kAccent);
    engine::Object* title = kit::Node("Title", frame, kit::Box::At({0.5f, 0}, {0, 230}, {820, 100}));
    parts.title = kit::Label(title, "Advertisement", 64, palette::kText);
    engine::Object* countdown = kit::Node("Countdown", frame, kit::Box::At({0.5f, 0}, {0, 120}, {820, 80}));
    // Starts empty because OnUpdate writes the text as soon as an ad shows.
    parts.countdown = kit::Label(countdown, "", 44, palette::kTextSoft, false);
    // As a child of the placeholder the button disappears with it, and being added after the frame
    // it lies on top. Its own handler makes a tap here close the ad rather than open the
    // advertiser.
    engine::Object* close = kit::Node("Close", full, {{1, 1}, {1, 1}, {1, 1}, {-40, -60}, {130, 130}});
    kit::Paint(close, kit::Disc(), engine::Color::White().WithAlpha(0.16f), true);
    icons::Close(close, kit::Box::At({0.5f, 0.5f}, {0, 0}, {110, 110}), palette::kText);
    kit::Clickable(close, WidgetStyle(), [] { AdsPump::Current().Network().PressClose(); });
    parts.closeButton = close;
    parts.fullScreen = full;

    // The component sits on the canvas, which stays active; on one of the parts it would stop
    // updating once that part was switched off and could not bring it back.
    canvas->AddComponent<AdOverlay>()->SetParts(parts);
    banner->SetActive(false);
    full->SetActive(false);
    return canvas;
}

}  // namespace launcher
