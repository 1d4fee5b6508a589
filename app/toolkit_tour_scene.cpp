/*
 * Builds a whole scene in code: a curved landscape with lamps and spinners, a ball to drag, and a
 * screen of translated buttons. The language and audio services are created first, then the world,
 * then the screen. On-screen buttons and the pause key end in TourScreen, which changes the shared
 * language, mute or pause state and then redraws from that state. Labels hold localisation ids
 * rather than words, so a new state swaps an id and a new language reads the same ids again.
 */
#include "app/toolkit_tour_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/object.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "toolkit/applicationkit/sprite_depth_sorting.h"
#include "toolkit/audiokit/audio_manager.h"
#include "toolkit/audiokit/audio_source_controller.h"
#include "toolkit/audiokit/play_sound_on_click.h"
#include "toolkit/buttonkit/bridges/button_action_trigger.h"
#include "toolkit/buttonkit/button/button.h"
#include "toolkit/buttonkit/dragging/dragging_handle.h"
#include "toolkit/buttonkit/dragging/dragging_mover.h"
#include "toolkit/buttonkit/input/input_button_mapping_key_code.h"
#include "toolkit/buttonkit/input/input_manager.h"
#include "toolkit/buttonkit/input/input_mapping_scheme_selector.h"
#include "toolkit/buttonkit/input/key_button_controller.h"
#include "toolkit/buttonkit/touch/touch_button_controller.h"
#include "toolkit/buttonkit/visuals/button_renderer_color.h"
#include "toolkit/buttonkit/zones/touch_zone_transformed_rectangle.h"
#include "toolkit/curveskit/bezier_curve.h"
#include "toolkit/curveskit/bezier_curve_2d_mesh_height_surface.h"
#include "toolkit/curveskit/bezier_curve_collider.h"
#include "toolkit/curveskit/bezier_curve_place_transforms.h"
#include "toolkit/localisationkit/language.h"
#include "toolkit/localisationkit/localised_text.h"
#include "toolkit/mesh/mesh_color_utility.h"
#include "toolkit/mesh/quad_mesh_utility.h"
#include "toolkit/mesh/triangle_mesh_utility.h"
#include "toolkit/timekit/pause_clock.h"

namespace app {
namespace {

namespace kit = engine::ui::kit;
using engine::Color;

const Color kSky = Color::FromHex(0x16213e);
const Color kInk = Color::FromHex(0xf1faee);
const Color kAccent = Color::FromHex(0xe76f51);
const Color kCalm = Color::FromHex(0x2a9d8f);
const Color kSun = Color::FromHex(0xe9c46a);
// The order in which the language button cycles. The codes are the same ones BuildServices gives
// to Language, and the two lists have to stay in step.
const std::vector<std::string> kLanguages{"en", "fr", "de"};

// Turns its object: on game time, which the pause stops, or on the pause clock's own delta, which
// keeps running while paused.
class Spinner : public engine::Component {
public:
    float degreesPerSecond = 90;
    bool onPauseClock = false;

    void OnUpdate() override {
        float dt = onPauseClock ? TimeKit::PauseClock::DeltaTime() : engine::Time::DeltaTime();
        // At 90 degrees per second, a frame of 0.02 s turns the object by 1.8 degrees about z.
        transform().Rotate({0, 0, degreesPerSecond * dt});
    }
};

// The screen's buttons: the language, the sound and the pause; every label follows the language.
class TourScreen : public engine::Component {
public:
    engine::Ref<LocalisationKit::LocalisedUIText> soundLabel;
    engine::Ref<LocalisationKit::LocalisedUIText> pauseLabel;
    engine::Ref<engine::Object> pausedBanner;

    void OnStart() override {
        LocalisationKit::Language::onLanguageChange.AddListener(*this, [this] { Refresh(); });
        // Brings the screen in line with the services before any press: BuildScreen leaves the
        // paused banner active, and this hides it unless the clock is already paused.
        Refresh();
    }

    void NextLanguage() {
        LocalisationKit::Language* language = LocalisationKit::Language::Instance();
        if (!language) return;
        // Stays 0 when the current code is not in the list, so the cycle then begins at "en". From
        // "de", index 2, (2 + 1) % 3 also leads back to 0.
        std::size_t next = 0;
        for (std::size_t i = 0; i < kLanguages.size(); ++i)
            if (kLanguages[i] == language->SelectedLanguageCode()) next = (i + 1) % kLanguages.size();
        // No Refresh here, unlike the other two actions: the listener added in OnStart redraws the
        // labels when the language changes.
        language->SetSelectedLanguageCode(kLanguages[next]);
    }

    void ToggleSound() {
        if (AudioKit::AudioManager* audio = AudioKit::AudioManager::Instance()) audio->SetMute(!audio->Mute());
        Refresh();
    }

    void TogglePause() {
        // The new state is the opposite of what the clock reports, not of a flag kept here, so the
        // button and the space bar cannot get out of step. "tour" is the name this screen gives
        // its pause.
        TimeKit::PauseClock::Pause("tour", !TimeKit::PauseClock::Paused(), false);
        Refresh();
    }

private:
    // Reads the state afresh from the services and keeps none of its own, so it can run at any
    // time and more than once.
    void Refresh() {
        const AudioKit::AudioManager* audio = AudioKit::AudioManager::Instance();
        if (soundLabel)
            soundLabel->localisedText.localisationID = audio && audio->Mute() ? "menu.sound_off" : "menu.sound_on";
        bool paused = TimeKit::PauseClock::Paused();
        // This label names what a press will do, "resume" while paused, whereas the sound label
        // above names the present state.
        if (pauseLabel) pauseLabel->localisedText.localisationID = paused ? "game.resume" : "game.pause";
        if (pausedBanner) pausedBanner->SetActive(paused);
        // Comes after the ids are set, so that the texts are rebuilt from the new ones. It goes
        // over all localised texts, not just the two buttons, because a language change touches
        // the title, hint and banner too.
        for (auto* text : engine::FindObjectsOfType<LocalisationKit::LocalisedUIText>(true)) text->UpdateText();
    }
};

// Only attaches the id; the words arrive with UpdateText. The component is returned so that a
// caller can keep it and swap the id later.
LocalisationKit::LocalisedUIText* Localise(engine::ui::Text* text, const std::string& id) {
    auto* localised = text->object().AddComponent<LocalisationKit::LocalisedUIText>();
    localised->localisedText.localisationID = id;
    return localised;
}

// The label lies somewhere below the button's face. There has to be one, as Localise uses the
// result without a check, so this suits buttons built with a word.
LocalisationKit::LocalisedUIText* LocaliseButton(engine::ui::Button* button, const std::string& id) {
    return Localise(kit::FaceOf(*button).GetComponentInChildren<engine::ui::Text>(true), id);
}

// The space bar pauses too: a keyboard scheme maps it to the logical button "Pause", which presses
// a kit button whose clicks the screen hears.
ButtonKit::Button* BuildPauseKey() {
    engine::Object* input = engine::Object::Create("Input");
    auto* manager = input->AddComponent<ButtonKit::InputManager>();
    engine::Object* keyboard = engine::Object::Create("Keyboard", input);
    auto* scheme = keyboard->AddComponent<ButtonKit::InputMappingScheme>();
    keyboard->AddComponent<ButtonKit::InputMappingSchemeSelector_Always>();
    // No other field here names the logical button, so this object's name has to match the entry
    // in the controller's keys below.
    engine::Object* pause = engine::Object::Create("Pause", keyboard);
    auto* list = pause->AddComponent<ButtonKit::InputButtonMappingList>();
    auto* space = pause->AddComponent<ButtonKit::InputButtonMapping_KeyCode>();
    space->keyCode = "Space";
    // Wired from the inside out: the key goes into the list, the list into the scheme and the
    // scheme into the manager. A second key for pausing would be one more mapping in this list.
    list->inputButtonMappings.emplace_back(space);
    scheme->inputButtonMappingLists.emplace_back(list);
    manager->inputMappingSchemes.emplace_back(scheme);

    // This button has no sprite and no touch zone; the key controller presses it, and BuildScreen
    // listens for its clicks.
    engine::Object* key = engine::Object::Create("PauseKey");
    auto* button = key->AddComponent<ButtonKit::Button>();
    auto* controller = key->AddComponent<ButtonKit::KeyButtonController>();
    controller->controlledButton = button;
    controller->keys = {"Pause"};
    return button;
}

// A ball on the hills that a finger drags: it lights up while held and taps when clicked.
void BuildBall() {
    engine::Object* ball = engine::Object::Create("Ball");
    // The camera stands at z -10, so a smaller z is nearer to it: the ball at -0.5 is drawn in
    // front of the ground at 1.
    ball->transform().SetPosition({0, 0.2f, -0.5f});
    auto* sprite = ball->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Circle(0.7f));
    // One button ties the parts together: the touch controller presses it when a finger lands in
    // the zone, and the colour and the dragging handle both follow it.
    auto* button = ball->AddComponent<ButtonKit::Button>();
    auto* zone = ball->AddComponent<ButtonKit::TouchZone_TransformedRectangle>();
    zone->rectangle.SetSize({0.9f, 0.9f});
    auto* controller = ball->AddComponent<ButtonKit::TouchButtonController>();
    controller->controlledButton = button;
    controller->touchZones.emplace_back(zone);
    auto* look = ball->AddComponent<ButtonKit::ButtonRenderer_SpriteColor>();
    look->button = button;
    look->colorUp = kInk;
    look->colorDown = kSun;
    auto* handle = ball->AddComponent<ButtonKit::DraggingHandle>();
    handle->button = button;
    handle->touchButtonController = controller;
    auto* mover = ball->AddComponent<ButtonKit::DraggingMover>();
    mover->draggingHandle = handle;
    // The ball moves itself, and its touch zone sits on the same object, so the zone travels with
    // it and the ball can be picked up again where it was dropped.
    mover->transformToDrag = ball;
    // Finds the sound by name, so "Tap" has to match the asset that BuildServices registers.
    ball->AddComponent<AudioKit::PlaySoundOnClick>()->sound = {AudioKit::EPropertyType::ByName, nullptr, "Tap"};
}

void BuildServices() {
    engine::Object* languageObject = engine::Object::Create("Language");
    auto* language = languageObject->AddComponent<LocalisationKit::Language>();
    language->supportedLanguages = {{LocalisationKit::SystemLanguage::English, "en"},
                                    {LocalisationKit::SystemLanguage::French, "fr"},
                                    {LocalisationKit::SystemLanguage::German, "de"}};

    engine::Object* audioObject = engine::Object::Create("Audio");
    auto* audio = audioObject->AddComponent<AudioKit::AudioManager>();
    // "Tap" is the name that the ball and the screen's buttons play; the lower-case "tap" below is
    // the clip's own name in the sound bank.
    auto tap = std::make_shared<AudioKit::SoundSequenceAsset>("Tap");
    // Writes to the first entry without adding one, relying on a new sequence already holding a
    // sound.
    tap->soundSequence.sounds[0].sound.audioClip = engine::SoundBank::Get("tap");
    tap->soundSequence.masterVolume = 0.8f;
    audio->soundAssetsCallableByName.push_back(tap);
    engine::Object* sourceObject = engine::Object::Create("Effects", audioObject);
    sourceObject->AddComponent<engine::AudioSource>();
    // The engine's source and the kit's controller share one object, and the manager is given just
    // the controller.
    audio->defaultSoundAudioSources.emplace_back(sourceObject->AddComponent<AudioKit::AudioSourceController>());
}

void BuildLandscape() {
    engine::Object* cameraObject = engine::Object::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the visible height, so the view runs from y -5 to 5. On a 1080 by 1920 screen that
    // shows x from about -2.8 to 2.8.
    camera->SetOrthographicSize(5);
    camera->SetClearFlags(engine::CameraClear::SolidColor);
    camera->SetBackgroundColor(kSky);

    // Rolling hills wider than the widest screen: a curve of five points and their handles, a
    // filled surface under it with a lighter skin along the top, an edge collider on it, and lamps
    // spaced along its middle, which every screen shows.
    engine::Object* hills = engine::Object::Create("Hills");
    auto* curve = hills->AddComponent<CurvesKit::BezierCurve>();
    const glm::vec3 points[] = {
        {-4.4f, -1.6f, 0}, {-2.2f, -1.3f, 0}, {0.0f, -2.3f, 0}, {2.2f, -1.5f, 0}, {4.4f, -2.0f, 0}};
    for (const glm::vec3& at : points) {
        engine::Object* p = engine::Object::Create("Point", hills);
        p->transform().SetPosition(at);
        auto* point = p->AddComponent<CurvesKit::BezierPoint>();
        // Both handles lie level with their point, 0.8 to each side, so the curve passes through
        // it horizontally and without a kink. The point at (0, -2.3) gets handles at (-0.8, -2.3)
        // and (0.8, -2.3).
        for (float side : {-0.8f, 0.8f}) {
            engine::Object* h = engine::Object::Create(side < 0 ? "Left" : "Right", p);
            h->transform().SetPosition(at + glm::vec3(side, 0, 0));
            (side < 0 ? point->leftTangent : point->rightTangent) = h->AddComponent<CurvesKit::BezierTangentPoint>();
        }
    }
    curve->autoName = true;
    // Collects the child points into curve->points, so it has to follow the loop that creates them
    // and come before the lamps' path copies from that list.
    curve->RefreshPoints();
    hills->AddComponent<engine::EdgeCollider2D>();
    // Given neither the curve nor the edge collider, so both have to be on this same object.
    hills->AddComponent<CurvesKit::BezierCurve_Collider>();

    engine::Object* ground = engine::Object::Create("Ground");
    ground->transform().SetPosition({0, 0, 1});
    ground->AddComponent<engine::MeshFilter>();
    ground->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("VertexColor"));
    auto* surface = ground->AddComponent<CurvesKit::BezierCurve_2DMesh_HeightSurface>();
    surface->bezierCurve = curve;
    // Below the view's lower edge at -5, so the flat underside of the ground stays out of sight.
    surface->bottomHeight = -5.5f;
    surface->skinThickness = 0.18f;
    surface->vertexColorMode = CurvesKit::EVertexColorMode::Gradient;
    surface->skinColor = Color::FromHex(0x95d5b2);
    surface->topColor = Color::FromHex(0x40916c);
    surface->bottomColor = Color::FromHex(0x1b4332);

    engine::Object* lamps = engine::Object::Create("Lamps");
    auto* path = lamps->AddComponent<CurvesKit::BezierCurve>();
    // The path borrows points from the hills and has none among its own children, so automatic
    // filling is off to let the list below stand.
    path->autoFill = false;
    // Drops the first and last of the five points, leaving those at x -2.2, 0 and 2.2. They are
    // the hills' own points, so moving one changes both curves.
    path->points.assign(curve->points.begin() + 1, curve->points.end() - 1);
    // Six lamps have five gaps of 0.85 between them, 4.25 in all, which fits a path whose ends are
    // 4.4 apart. More lamps would need a smaller spacing.
    for (int i = 0; i < 6; ++i) {
        engine::Object* lamp = engine::Object::Create("Lamp", lamps);
        auto* sprite = lamp->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite::Circle(0.28f));
        sprite->SetColor(kSun);
        lamp->AddComponent<ApplicationKit::SpriteDepthSorting>();
    }
    auto* placer = lamps->AddComponent<CurvesKit::BezierCurve_PlaceTransforms>();
    placer->bezierCurve = path;
    placer->placementMode = CurvesKit::EPlacementMode::Spacing;
    placer->spacing.spacing = 0.85f;
    placer->UpdatePlacement();
    // Lifts the lamps off the line and a little towards the camera. It has to follow
    // UpdatePlacement, which puts them on the curve itself; calling that again would undo the
    // lift.
    for (const auto& lamp : placer->transforms) lamp->transform().Translate({0, 0.3f, -0.1f});

    // Two spinners built from the mesh kit: the triangle stops with the game, the square keeps
    // turning on the pause clock.
    auto spinner = [](const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at, Color color,
                      bool onPauseClock) {
        // The colour is written into the mesh's vertices, so each spinner needs a mesh of its own
        // while the same kind of material serves both. It comes first because the mesh is moved
        // away below.
        mz::mzMeshColorUtility::SetVertexColor(mesh.get(), color);
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("VertexColor"));
        o->AddComponent<Spinner>()->onPauseClock = onPauseClock;
    };
    spinner("GameSpinner",
            mz::mzTriangleMeshUtility::CreateTriangleMesh(mz::ETriangleType::Equilateral, mz::EMeshCreationAxis::Back,
                                                          {1.6f, 1.6f}),
            {-1.3f, 1.0f, 0}, kAccent, false);
    spinner("ClockSpinner", mz::mzQuadMeshUtility::CreateQuadMesh(mz::EMeshCreationAxis::Back, {1.1f, 1.1f}),
            {1.3f, 1.0f, 0}, kCalm, true);
}

void BuildScreen(ButtonKit::Button* pauseKey) {
    engine::Object* canvas = kit::Canvas("Canvas", {1080, 1920});
    engine::Object* safe = kit::SafeArea(canvas);
    // The callbacks below hold plain pointers to this component, so it has to live as long as the
    // buttons do; it sits on the canvas that holds them. Hiding the banner does not switch it off.
    auto* screen = canvas->AddComponent<TourScreen>();
    kit::Style style;
    style.text = kInk;
    style.wordScale = 0.32f;
    // Looks the manager up at each press instead of keeping a pointer, so a press without one is
    // just silent.
    style.pressSound = [] {
        if (AudioKit::AudioManager* audio = AudioKit::AudioManager::Instance()) audio->PlaySound("Tap", 1);
    };

    Localise(kit::Words("Title", safe, kit::Box::At({0.5f, 1}, {0, -150}, {960, 120}), "", 64, kInk), "menu.title");
    Localise(kit::Words("Hint", safe, kit::Box::At({0.5f, 1}, {0, -270}, {960, 80}), "", 34, kSun, false),
             "game.drag_hint");
    engine::ui::Text* banner = kit::Words("Paused", safe, kit::Box::At({0.5f, 0.5f}, {0, 560}, {800, 110}), "", 84, kSun);
    Localise(banner, "game.paused");
    // Refresh shows and hides the banner's whole object, not just its words.
    screen->pausedBanner = &banner->object();

    // In canvas units: centres 350 apart and a width of 320 leave gaps of 30, and the outer edges
    // at 510 stay within the half width of 540.
    const glm::vec2 size{320, 130};
    // This label is not kept, since its id never changes: the text alone follows the language. The
    // sound and pause labels are kept because Refresh swaps their ids.
    LocaliseButton(kit::WordButton("LanguageButton", safe, kit::Box::At({0.5f, 0}, {-350, 200}, size), "", kCalm,
                                   style, [screen] { screen->NextLanguage(); }, screen),
                   "menu.language_name");
    screen->soundLabel = LocaliseButton(kit::WordButton("SoundButton", safe, kit::Box::At({0.5f, 0}, {0, 200}, size),
                                                        "", kCalm, style, [screen] { screen->ToggleSound(); }, screen),
                                        "menu.sound_on");
    screen->pauseLabel = LocaliseButton(kit::WordButton("PauseButton", safe, kit::Box::At({0.5f, 0}, {350, 200}, size),
                                                        "", kAccent, style, [screen] { screen->TogglePause(); }, screen),
                                        "game.pause");

    auto* onKey = canvas->AddComponent<ButtonKit::ButtonActionTrigger_OnClick>();
    onKey->button = pauseKey;
    // Leads to the same method as the on-screen pause button, so key and touch share one state.
    onKey->onEvent.AddListener(*screen, [screen] { screen->TogglePause(); });
}

}  // namespace

// BuildScreen takes the pause key's button as its argument, so the key is built before the screen
// that listens to it.
void BuildToolkitTourScene() {
    BuildServices();
    BuildLandscape();
    BuildBall();
    BuildScreen(BuildPauseKey());
}

}  // namespace app
