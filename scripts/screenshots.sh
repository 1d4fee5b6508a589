#!/usr/bin/env bash
# Renders the launcher menu and each built game's main screens into docs/screenshots/ from the headless
# binary with the offscreen driver. Each shot replays input from scripts/screenshots/ and checks, from
# the scene dump of the same run, that the screen it is meant to show is up, so a replay that no longer
# reaches its screen fails instead of writing the wrong picture.
#
# A game adds its screens to the list below, one line each:
#   name (the PNG's) | frame to take | replay file in scripts/screenshots/ (empty: none) | an object path
#   that is active on that screen (as --dump-scene prints it; a pattern up to the end of its line may
#   follow, such as the "shown" of a page)
set -euo pipefail

shots=(
  "launcher_menu|300||MainMenu"
  "skyhoop_menu|345|skyhoop_menu.txt|Canvas/SafeArea/Menu/MainMenu	active	.*\"shown\""
  "skyhoop_play|372|skyhoop_play.txt|Canvas/SafeArea/Game	active	.*\"shown\""
  "skyhoop_pause|380|skyhoop_pause.txt|Canvas/SafeArea/PauseScreen	active	.*\"shown\""
  "skyhoop_continue|460|skyhoop_continue.txt|Canvas/SafeArea/ContinueScreen	active	.*\"shown\""
  "skyhoop_score|498|skyhoop_score.txt|Canvas/SafeArea/Menu/MainMenu	active	.*\"shown\""
  "skyhoop_challenges|350|skyhoop_challenges.txt|Canvas/SafeArea/Menu/ChallengesPage	active	.*\"shown\""
  "skyhoop_course|372|skyhoop_course.txt|FinishLine/LineA"
  "swishbolt_home|360|swishbolt_home.txt|Canvas/Home"
  "swishbolt_play|400|swishbolt_play.txt|Ball"
  "swishbolt_game_over|1450|swishbolt_game_over.txt|Canvas/GameOver"
  "swishbolt_challenges|390|swishbolt_challenges.txt|Canvas/Challenges"
  "floatara_home|360|floatara_home.txt|Canvas/SafeArea/LogoUI"
  "floatara_play|480|floatara_play.txt|0/LevelBack"
  "floatara_continue|700|floatara_continue.txt|Canvas/Contiune"
  "floatara_results|720|floatara_results.txt|Canvas/SafeArea/Restart"
  "twistpath_home|345|twistpath_home.txt|Canvas/StartMenu"
  "twistpath_play|600|twistpath_play.txt|Canvas/GameMenu"
  "twistpath_settings|360|twistpath_settings.txt|Canvas/Settings"
  "ballvornel_start|360|ballvornel_wait.txt|Canvas/IdleUI"
  "ballvornel_play|560|ballvornel_clear.txt|PlayerBody1"
  "ballvornel_result|690|ballvornel_clear.txt|ResultCanvas/Result"
  "ballvornel_map|790|ballvornel_map.txt|Canvas/Scroll View"
  "ballvornel_map_level|820|ballvornel_map.txt|DialogCanvas/MapDialog"
  "tintroll_play|830|tintroll_play.txt|Grid 06_spiral"
  "tintroll_win|900|tintroll_win.txt|Canvas/SafeArea/Victory"
)

cd "$(dirname "$0")/.."
size="${SIZE:-360x640}"
out=docs/screenshots
replays=scripts/screenshots
# The replays were found on the default build, whose physics they depend on to the last bit.
arcade="${ARCADE:-build/default/app/arcade}"
if [ -z "${ARCADE:-}" ]; then
  scripts/deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target arcade
fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

status=0
for shot in "${shots[@]}"; do
  IFS='|' read -r name frame replay shown <<<"$shot"
  args=(--headless --size "$size" --dt 0.0333 --frames $((frame + 1)) --data-dir "$work/$name"
        --screenshot "$frame:$out/$name.png" --dump-scene)
  [ -n "$replay" ] && args+=(--replay "$replays/$replay")
  rm -f "$out/$name.png"
  "$arcade" "${args[@]}" >"$work/$name.scene"
  if [ ! -s "$out/$name.png" ]; then
    echo "$name: no picture written" >&2
    status=1
  elif ! grep -qE "^$shown(	active|$)" "$work/$name.scene"; then
    echo "$name: $shown is not shown at frame $frame; the replay no longer reaches its screen" >&2
    status=1
  else
    echo "$name: $out/$name.png ($(stat -c %s "$out/$name.png") bytes)"
  fi
done
exit $status
