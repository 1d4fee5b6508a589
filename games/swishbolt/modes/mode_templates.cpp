/*
 * Builds the object tree of each challenge mode in code and registers the builders by template
 * path. Three builders cover the modes: one for those that throw a ball on taps, one for the
 * meteor modes and one for the rope. Each makes a root object, adds the mode to it, builds the
 * court and start points as children, and then fills the mode's references with them. Registering
 * only stores a builder; the tree is made when the builder is called.
 */
#include "games/swishbolt/modes/mode_templates.h"

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/templates.h"
#include "games/swishbolt/modes/chaos_hoops_game_mode.h"
#include "games/swishbolt/modes/colored_hoops_mode.h"
#include "games/swishbolt/modes/crazy_hoop_game_mode.h"
#include "games/swishbolt/modes/cut_the_rope_mode.h"
#include "games/swishbolt/modes/deadly_roof_bottom_game_mode.h"
#include "games/swishbolt/modes/meteor_jam_with_moving_hoops_game_mode.h"
#include "games/swishbolt/modes/mode_names.h"
#include "games/swishbolt/modes/moving_hoops_game_mode.h"
#include "games/swishbolt/modes/no_perfect_no_point_game_mode.h"
#include "games/swishbolt/modes/perfect_or_die_game_mode.h"
#include "games/swishbolt/modes/reverse_dunk_game_mode.h"
#include "games/swishbolt/modes/reverted_camera_game_mode.h"
#include "games/swishbolt/rules/court.h"
#include "games/swishbolt/rules/layers.h"
#include "games/swishbolt/rules/wall_kinds.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/scene/art.h"
#include "games/swishbolt/scene/build_helpers.h"
#include "games/swishbolt/scene/templates.h"

namespace swishbolt {
namespace {

using engine::Color;
using engine::Object;

// The endless mode's court and pushes, so the challenges feel like the game they vary.
constexpr glm::vec3 kBallStart{0, -3.2f, 0};
constexpr glm::vec2 kFirstImpulse{2.4f, 10.5f};
constexpr glm::vec2 kImpulse{2.0f, 8.4f};

// Meteor shots start low on the side away from the hoop: a high hop, then a dive across the court
// whose height the timing of the second tap picks, so every hoop height can be reached.
constexpr float kMeteorStartX = 3.0f;
constexpr float kMeteorStartY = -3.0f;
// The jump goes almost straight up, 0.5 across to 14.4 up, while the shot carries 6.5 across. The
// ball therefore stays near its start until the second tap.
constexpr glm::vec2 kMeteorJump{0.5f, 14.4f};
constexpr glm::vec2 kMeteorShot{6.5f, 12.3f};

constexpr glm::vec3 kPivot{0, 5.0f, 0};
// The heights are the middles of the bands. At 0.5 thick, the bottom one reaches from -5.65 to
// -5.15 and the roof from 6.55 to 7.05.
constexpr float kDeadlyBottomY = -5.4f;
constexpr float kDeadlyRoofY = 6.8f;
constexpr float kDeadlyThickness = 0.5f;
constexpr Color kDeadlyGlow = Color::FromHex(0xFF5A1F);
constexpr Color kDeadlyCore = Color::FromHex(0xFFC145);
constexpr Color kRope = Color::FromHex(0xE8D9B5);
constexpr Color kHint{1, 1, 1, 0.85f};
// Hints sit low, under the ball and clear of the score and the hoops.
constexpr float kHintY = -5.3f;

// The label is a child of the root, and the caller hands the returned object to the mode, which
// hides it once the player has made the move.
Object* Hint(Object* root, const std::string& text, glm::vec3 at) {
    Object* o = Child(root, "Help", at);
    auto* label = o->AddComponent<engine::TextMesh>();
    label->SetText(text);
    label->SetFontName("DejaVuSans-Bold");
    label->SetFontSize(10);
    label->SetCharacterSize(0.45f);
    label->SetColor(kHint);
    label->SetSortingOrder(layers::kFloatingText);
    return o;
}

// A burning band across the court that ends the run (or brings the continue) when the ball meets it.
void DeadlyBand(Object* root, const std::string& name, float y) {
    Object* band = Child(root, name, {0, y, 0}, layers::kWall);
    auto* box = band->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kCourtWidth, kDeadlyThickness});
    // A trigger reports the touch without bouncing the ball off.
    box->SetTrigger(true);
    auto* deadly = band->AddComponent<WallDeadly>();
    // Looked up when the band is built, so the explosion template has to be registered by then.
    deadly->explosionTemplate = engine::Templates::Find(templates::kExplosion);
    // The glow is 0.9 high against a collider of 0.5, so its soft edge reaches past the part that
    // kills. The radius is half the height, which makes the ends fully round.
    auto glow = art::RoundedRect({kCourtWidth, kDeadlyThickness * 1.8f}, kDeadlyThickness * 0.9f);
    glow->SetSoftness(kDeadlyThickness * 0.6f);
    AddSprite(band, "Glow", glow, kDeadlyGlow.WithAlpha(0.55f), {}, layers::kHoopFx);
    AddSprite(band, "Core",
              art::RoundedRect({kCourtWidth, kDeadlyThickness * 0.5f}, kDeadlyThickness * 0.25f), kDeadlyCore,
              {}, layers::kHoopFx + 1);
}

// Works for a mode whose references take the four values in the order of ThrowReferences. They are
// matched by position, and the two impulses have the same type, so swapping them would still
// compile. The extras run last, when the court is already in place.
template <class Mode>
Object* BuildNormalLike(const std::string& name, const std::function<void(Object*)>& extras = {}) {
    Object* root = Object::Create(name);
    auto* mode = root->AddComponent<Mode>();
    Object* start = Child(root, "BallStart", kBallStart);
    mode->references = {start, kFirstImpulse, kImpulse, BuildCourt(root)};
    if (extras) extras(root);
    return root;
}

// The start points go in as right, then left. Both have the same type, so a swap would compile and
// put the ball on the hoop's own side.
template <class Mode>
Object* BuildMeteor(const std::string& name) {
    Object* root = Object::Create(name);
    auto* mode = root->AddComponent<Mode>();
    Object* right = Child(root, "BallStartRight", {kMeteorStartX, kMeteorStartY, 0});
    Object* left = Child(root, "BallStartLeft", {-kMeteorStartX, kMeteorStartY, 0});
    Walls* walls = BuildCourt(root);
    Object* help = Hint(root, "TAP TO JUMP\nTAP AGAIN TO DIVE", {0, kHintY, 0});
    mode->references = {right, left, kMeteorJump, kMeteorShot, walls, help};
    return root;
}

Object* RopePiece(Object* pivot, const std::string& name, float top) {
    // Hangs from its top, so shrinking its height pulls it up toward where it is tied.
    auto sprite = art::RoundedRect({1, 1}, 0.3f);
    sprite->SetPivot({0.5f, 1});
    engine::SpriteRenderer* r = AddSprite(pivot, name, sprite, kRope, {0, top, 0}, layers::kBallBack);
    // The sprite is 1 by 1, so the scale is its size: 0.1 wide and 1.5 long, half the rope.
    r->transform().SetLocalScale(CutTheRopeMode::kRopeScale);
    return &r->object();
}

Object* BuildCutTheRope() {
    Object* root = Object::Create("CutTheRope");
    auto* mode = root->AddComponent<CutTheRopeMode>();
    Object* pivot = Child(root, "Pivot", kPivot);
    // The peg belongs to the root, not the pivot, so it keeps still while the rope swings.
    AddSprite(root, "Peg", art::Circle(), art::kPanelFrame, kPivot, layers::kBallFront, {0.32f, 0.32f});
    // The upper piece runs from 0 to -1.5 and the lower from -1.5 to -3, the height at which
    // CreateBall hangs the ball. Both are children of the pivot and turn with it, so a change of
    // kRopeLength needs a matching kRopeScale, or the pieces no longer meet.
    float half = CutTheRopeMode::kRopeLength / 2;
    Object* ropeUp = RopePiece(pivot, "RopeUp", 0);
    Object* ropeDown = RopePiece(pivot, "RopeDown", -half);
    Walls* walls = BuildCourt(root);
    Object* help = Hint(root, "TAP TO CUT THE ROPE", {0, kHintY, 0});
    mode->references = {pivot, walls, ropeUp, ropeDown, help};
    return root;
}

// Goes through ModeTemplatePath, so a lookup that uses the same function finds the template under
// the same path.
void Register(std::string_view name, engine::Template::Factory build) {
    engine::Templates::Register(ModeTemplatePath(name), std::move(build));
}

}  // namespace

// The names here have to match kChallengeModeNames letter for letter; a listed name that is not
// registered has no template to build. In each lambda the name is given again for the root object,
// and that copy plays no part in the lookup.
void RegisterModeTemplates() {
    Register("NormalLike", [] { return BuildNormalLike<NormalLikeGameMode>("NormalLike"); });
    Register("NormalLikeWithoutMult",
             [] { return BuildNormalLike<NormalLikeWithoutMultGameMode>("NormalLikeWithoutMult"); });
    Register("NoPerfectNoPoint",
             [] { return BuildNormalLike<NoPerfectNoPointGameMode>("NoPerfectNoPoint"); });
    Register("PerfectOrDie", [] { return BuildNormalLike<PerfectOrDieGameMode>("PerfectOrDie"); });
    Register("ChaosHoops", [] { return BuildNormalLike<ChaosHoopsGameMode>("ChaosHoops"); });
    Register("CrazyHoop", [] { return BuildNormalLike<CrazyHoopGameMode>("CrazyHoop"); });
    Register("DeadlyRoofBottom", [] {
        // The burning bands are added here as extras; the mode class itself only sets the height
        // of the hoops. Moving a band therefore means checking that class's kMinY and kMaxY too.
        return BuildNormalLike<DeadlyRoofBottomGameMode>("DeadlyRoofBottom", [](Object* root) {
            DeadlyBand(root, "DeadlyBottom", kDeadlyBottomY);
            DeadlyBand(root, "DeadlyRoof", kDeadlyRoofY);
        });
    });
    Register("MovingHoops", [] { return BuildNormalLike<MovingHoopsGameMode>("MovingHoops"); });
    Register("ReverseDunk", [] { return BuildNormalLike<ReverseDunkGameMode>("ReverseDunk"); });
    Register("RevertedCamera", [] { return BuildNormalLike<RevertedCameraGameMode>("RevertedCamera"); });
    Register("MeteorJam", [] { return BuildMeteor<MeteorJamMode>("MeteorJam"); });
    // Shares the meteor builder, since the riding hoops change nothing in the references inherited
    // from MeteorJamMode.
    Register("MeteorJamWithMovingHoops",
             [] { return BuildMeteor<MeteorJamWithMovingHoopsGameMode>("MeteorJamWithMovingHoops"); });
    Register("ColoredHoops", [] { return BuildNormalLike<ColoredHoopsMode>("ColoredHoops"); });
    Register("CutTheRope", BuildCutTheRope);
}

}  // namespace swishbolt
