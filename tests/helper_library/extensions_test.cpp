// The small extension utilities: text, enumeration names, dates, vectors, object-tree and widget
// chores, the mixer switch and the debug circle.

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "helper_library/extensions/audio_switch.h"
#include "helper_library/extensions/debug_drawing.h"
#include "helper_library/extensions/object_tree.h"
#include "helper_library/extensions/text.h"
#include "helper_library/extensions/time_conversions.h"
#include "helper_library/extensions/to_enum.h"
#include "helper_library/extensions/vectors.h"
#include "helper_library/extensions/widgets.h"
#include "support/core_fixture.h"

namespace helper {

enum class Shade { Light, Dark };

// An explicit specialization must stand in a namespace enclosing its template, so this one and
// Shade come before the unnamed namespace. ToEnum<Shade> is tested against these pairs of name and
// value.
template <>
struct EnumNames<Shade> {
    static constexpr std::pair<std::string_view, Shade> kNames[] = {{"Light", Shade::Light}, {"Dark", Shade::Dark}};
};

namespace {

using engine::LogLevel;
using engine::Object;
namespace Ext = Extensions;

// Zero gives an empty string, while 4000 and -1 give "0", so a caller can meet two different
// results for numbers without a numeral. 1994 is built from M, CM, XC and IV, which exercises
// three subtractive pairs in one number.
TEST(TextTest, RomanNumeralsCoverOneTo3999AndSayZeroOutside) {
    const std::pair<int, const char*> cases[] = {{0, ""},      {1, "I"},          {4, "IV"},
                                                 {9, "IX"},    {14, "XIV"},       {40, "XL"},
                                                 {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "0"},
                                                 {-1, "0"}};
    for (const auto& [number, roman] : cases) EXPECT_EQ(Ext::ToRoman(number), roman) << number;
}

TEST(TextTest, ColourTagsWrapTheValue) {
    EXPECT_EQ(Ext::SetColor("12", "#ffcc00"), "<color=#ffcc00>12</color>");
    EXPECT_EQ(Ext::ColorRed("No"), "<color=red>No</color>");
}

// The result is an optional: an unknown name gives nullopt rather than a default enumerator, and
// the error quotes the name as it was passed in.
TEST(ToEnumTest, NamesMatchWithoutRegardToCaseAndAnUnknownOneIsLogged) {
    engine::LogCapture log;
    EXPECT_EQ(Ext::ToEnum<Shade>("dark"), Shade::Dark);
    EXPECT_EQ(Ext::ToEnum<Shade>("LIGHT"), Shade::Light);
    EXPECT_EQ(Ext::ToEnum<Shade>("Dim"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Dim'"));
}

class TimeConversionsTest : public ::testing::Test {
protected:
    // Clock::Set replaces the time for the whole process, so the system clock must be put back or
    // later tests would run at the fixed date.
    ~TimeConversionsTest() override { engine::Clock::UseSystem(); }
};

TEST_F(TimeConversionsTest, UnixMillisecondsAreThoseOfTheGivenDate) {
    using namespace std::chrono;
    // This is 1,234,567.891 ms after the epoch. The expected 1,234,567 shows that the fraction is
    // cut, as rounding would give 1,234,568. The cast is needed because the tick length of
    // system_clock differs between platforms.
    const system_clock::time_point dt{duration_cast<system_clock::duration>(microseconds(1'234'567'891))};
    EXPECT_EQ(Ext::GetUnixMillisecond(dt), 1'234'567);
    engine::Clock::Set(dt + hours(5));
    EXPECT_EQ(Ext::GetUnixMillisecond(dt), 1'234'567) << "now does not enter it";
    // With now five hours after dt, the first function gives now minus dt and the second the same
    // span with its sign turned round.
    EXPECT_EQ(Ext::GetTimeFromNow(dt), hours(5));
    EXPECT_EQ(Ext::GetTimeToNow(dt), -hours(5));
}

// Each axis is cut before it is weighted: 1 * 3600 + 2 * 60 + 3 = 3723. Rounding the axes would
// give 2, 3 and 4, which make 7384.
TEST(HoursMinutesSecondsTest, TakeTheWholePartsOfEachAxis) {
    EXPECT_EQ(Ext::ToSecondsFrom_HourMinutesSeconds({1.9f, 2.9f, 3.9f}), 3723.0);
    EXPECT_EQ(Ext::ToSecondsFrom_HourMinutesSeconds({0, 0, 0}), 0.0);
}

class SceneExtensionsTest : public engine::test::CoreTest {};

TEST_F(SceneExtensionsTest, VectorsConvertAndScreenPointsMapThroughTheMainCamera) {
    EXPECT_EQ(Ext::ToVector2(glm::vec3(1, 2, 3)), glm::vec2(1, 2));
    EXPECT_EQ(Ext::ToVector3(glm::vec2(1, 2)), glm::vec3(1, 2, 0));
    EXPECT_EQ(Ext::ToVector2Array({{1, 2, 3}, {4, 5, 6}}), (std::vector<glm::vec2>{{1, 2}, {4, 5}}));
    EXPECT_EQ(Ext::ToVector3Array({{1, 2}}), (std::vector<glm::vec3>{{1, 2, 0}}));

    Object* holder = Object::Create("Main Camera");
    // The two-argument-free calls to ToWorldPoint below name no camera, so the tag is what lets
    // them find this one.
    holder->SetTag("MainCamera");
    holder->transform().SetPosition({3, 4, -10});
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The middle of the screen lies on the camera's axis, so it must map to the camera's own x and
    // y, 3 and 4, whatever the window size or zoom.
    const glm::vec2 centre = glm::vec2(camera->PixelWidth(), camera->PixelHeight()) * 0.5f;
    const glm::vec2 flat = Ext::ToWorldPoint(centre);
    EXPECT_NEAR(flat.x, 3, 1e-3f);
    EXPECT_NEAR(flat.y, 4, 1e-3f);
    // Here z is the distance in front of the camera: from -10, going 10 forward lands on the plane
    // z = 0.
    const glm::vec3 deep = Ext::ToWorldPoint(glm::vec3(centre, 10));
    EXPECT_NEAR(deep.x, 3, 1e-3f);
    EXPECT_EQ(deep.z, 0.0f);
}

TEST_F(SceneExtensionsTest, ContentElementsArriveUnderTheirParentWithAResetPose) {
    // The template starts with a position, scale and rotation that all differ from the identity,
    // so a part that was not reset would show in the checks below.
    engine::Templates::Register("Row", [] {
        Object* row = Object::Create("Row");
        row->transform().SetPosition({5, 5, 5});
        row->transform().SetLocalScale(glm::vec3(3));
        row->transform().SetLocalEulerAngles({0, 0, 45});
        row->AddComponent<engine::Camera>();
        return row;
    });
    Object* list = Object::Create("List");
    // The parent is moved off the origin so that a local position of zero cannot be mistaken for a
    // world position of zero.
    list->transform().SetPosition({1, 0, 0});
    auto* camera = Ext::AddContentElement<engine::Camera>(list, *engine::Templates::Find("Row"));
    ASSERT_NE(camera, nullptr);
    engine::Transform& t = camera->transform();
    EXPECT_EQ(t.Parent(), &list->transform());
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(t.LocalScale(), glm::vec3(1));
    EXPECT_NEAR(t.LocalEulerAngles().z, 0, 1e-3f);

    // Asking for a component the template does not carry gives null and an error in the log, so
    // callers have to check the result.
    EXPECT_EQ(Ext::AddContentElement<engine::ui::Image>(list, *engine::Templates::Find("Row")), nullptr);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "has no"));
}

TEST_F(SceneExtensionsTest, ReparentingResetsPositionAndScaleAndChildrenGoAtOnce) {
    Object* parent = Object::Create("Parent");
    parent->transform().SetPosition({2, 0, 0});
    Object* child = Object::Create("Child");
    child->transform().SetPosition({9, 9, 9});
    child->transform().SetLocalScale(glm::vec3(2));
    // The child had a world position of (9, 9, 9) and a scale of 2. Neither is preserved across
    // the move: it ends exactly on its parent, at the parent's scale.
    Ext::SetParentAndResetPosition(child, parent);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->transform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(child->transform().LocalScale(), glm::vec3(1));

    // A Ref turns false once its object is destroyed, whereas a plain pointer could not be asked.
    // The reparented child is under the same parent, so the empty list below covers it too.
    engine::Ref<Object> first(Object::Create("A", parent)), second(Object::Create("B", parent));
    Ext::DestroyChildren(parent);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(parent->Children().empty()) << "gone now, not at the frame's end";
}

TEST_F(SceneExtensionsTest, ATextureFitsItsImageKeepingTheChosenSide) {
    Object* holder = Object::Create("Picture");
    auto* image = holder->AddComponent<engine::ui::Image>();
    // Four bytes per pixel, with a texture twice as high as it is wide, so that keeping the height
    // and keeping the width give clearly different sizes.
    auto texture = engine::Texture::FromPixels(std::vector<std::uint8_t>(50 * 100 * 4, 255), 50, 100);
    engine::ui::RequireRect(*holder).SetSizeDelta({200, 100});
    // True keeps the height: 100 high at a proportion of 50 to 100 makes the width 50.
    Ext::SetAndFitTexture(image, texture, true);
    EXPECT_EQ(image->GetRectTransform().Size(), glm::vec2(50, 100));
    EXPECT_EQ(image->GetSprite()->GetTexture(), texture);
    // The first fit changed the rectangle, so it is set back before the other side is tried. With
    // false the width of 200 stays and the height becomes 200 * 100 / 50 = 400.
    engine::ui::RequireRect(*holder).SetSizeDelta({200, 100});
    Ext::SetAndFitTexture(image, texture, false);
    EXPECT_EQ(image->GetRectTransform().Size(), glm::vec2(200, 400));
    // A null image is accepted. Nothing is left to compare, so returning from the call is the
    // whole check.
    Ext::SetAndFitTexture(nullptr, texture, true);
}

TEST_F(SceneExtensionsTest, AddListenerSafeIgnoresAMissingListener) {
    engine::ui::Event<int> event;
    // An empty function is not stored, and the id 0 tells the caller so. Storing it would make the
    // later Invoke call an empty function; the final count of 1 confirms that it was left out.
    EXPECT_EQ(Ext::AddListenerSafe(event, {}), 0);
    int got = 0;
    EXPECT_NE(Ext::AddListenerSafe<int>(event, [&](int v) { got = v; }), 0);
    event.Invoke(4);
    EXPECT_EQ(got, 4);
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST(AudioSwitchTest, TheMixerParameterIsZeroOrMinusEightyDecibels) {
    auto mixer = engine::AudioMixer::Create("Mixer");
    mixer->AddGroup("Sound");
    // The parameter has to be exposed under this name before EnableAudio and GetFloat can address
    // the group's volume by it.
    mixer->ExposeVolume("SoundVolume", "Sound");
    // Starts at a value that neither switch position produces, so a read that left it untouched
    // would fail the comparison.
    float db = 1;
    Ext::EnableAudio(mixer, "SoundVolume", false);
    ASSERT_TRUE(mixer->GetFloat("SoundVolume", db));
    EXPECT_EQ(db, -80.0f);
    Ext::EnableAudio(mixer, "SoundVolume", true);
    mixer->GetFloat("SoundVolume", db);
    EXPECT_EQ(db, 0.0f);
    Ext::EnableAudio(nullptr, "SoundVolume", false);
}

TEST_F(SceneExtensionsTest, ADebugPointIsACircleOfTenSegmentsInTheXyPlane) {
    // The line list is shared by the whole process, so it is emptied before counting and again at
    // the end.
    engine::DebugLines::Clear();
    Ext::DrawVector3(glm::vec3(1, 2, 5), engine::Color(1, 0, 0));
    // A reference to the live list, not a copy: the later count of 60 sees the lines added after
    // this point.
    const auto& lines = engine::DebugLines::Lines();
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The point's z of 5 is dropped, so distances are measured from (1, 2, 0). The radius is
        // 0.1 when none is given.
        EXPECT_NEAR(glm::length(lines[i].from - glm::vec3(1, 2, 0)), 0.1f, 1e-5f);
        EXPECT_EQ(lines[i].from.z, 0.0f);
        // Each segment ends where the next begins, and the remainder wraps the last one round to
        // the first.
        EXPECT_NEAR(glm::length(lines[i].to - lines[(i + 1) % lines.size()].from), 0, 1e-5f) << "closed";
    }
    // The larger radius of 0.5 takes 50 segments, which join the 10 already in the list.
    Ext::DrawVector2(glm::vec2(0), 0.5f);
    EXPECT_EQ(lines.size(), 60u);
    engine::DebugLines::Clear();
}

}  // namespace
}  // namespace helper
