#pragma once
// What both level maps share: the gem table they read at creation, and the start of a picked level.

#include <map>

namespace engine::ui {
class ScrollView;
}

namespace ballvornel::map_common {

inline constexpr const char* kCrystalMissing = "Crystal.txt not found";

// Frame pacing, the player data, and the gem table by level (empty and logged when it is missing).
std::map<int, int> PrepareMap();
int GemsOf(const std::map<int, int>& table, int level);
// Loads "GameMain" at the level once; later taps, and levels above the reached one, do nothing.
void StartLevel(int level, bool& clicked);
// Puts the scroll at `start` now, and after 0.2 s glides it to `end` over 2 s, easing out; the glide
// belongs to `owner`.
void GlideScroll(engine::ui::ScrollView& scroll, float start, float end, const void* owner);
void StopGlide(const void* owner);

}  // namespace ballvornel::map_common
