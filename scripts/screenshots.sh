#!/usr/bin/env bash
# Renders the README's screenshots into docs/screenshots/ from the headless binary with the offscreen
# driver: the screens of scripts/screens.txt marked "readme". Each shot replays input from
# scripts/screenshots/ and checks, from the scene dump of the same run, that the screen it is meant to
# show is up, so a replay that no longer reaches its screen fails instead of writing the wrong picture.
set -euo pipefail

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
while IFS='|' read -r name frame replay shown where; do
  [[ -z "$name" || "$name" == \#* || "$where" != readme ]] && continue
  args=(--headless --size "$size" --dt 0.0333 --frames $((frame + 1)) --data-dir "$work/$name"
        --screenshot "$frame:$out/$name.png" --dump-scene)
  [ -n "$replay" ] && args+=(--replay "$replays/$replay")
  rm -f "$out/$name.png"
  "$arcade" "${args[@]}" >"$work/$name.scene" </dev/null
  if [ ! -s "$out/$name.png" ]; then
    echo "$name: no picture written" >&2
    status=1
  elif ! grep -qE "^$shown(	active|$)" "$work/$name.scene"; then
    echo "$name: $shown is not shown at frame $frame; the replay no longer reaches its screen" >&2
    status=1
  else
    echo "$name: $out/$name.png ($(stat -c %s "$out/$name.png") bytes)"
  fi
done <scripts/screens.txt
exit $status
