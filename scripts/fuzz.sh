#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, the sanitizers) and runs fuzz targets for a while each, a few
# at a time, from a corpus of their seeds and kept findings; prints executions and coverage per target.
#
#   scripts/fuzz.sh [--seconds N] [--jobs J] [TARGET...]
#
# N seconds per target (default 30), J targets at once (default: every core), every target when none is
# named. The corpus of each target grows in build/fuzz/corpus/<target>/ from run to run; an input that
# crashes, hangs, leaks or fails a check is saved in build/fuzz/artifacts/<target>/ and fails the run.
# Fix it, then keep the input in fuzz/findings/<target>/: every build runs it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
parallel=$(nproc)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) parallel="$2"; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

scripts/deps.sh
if ! command -v clang++-14 >/dev/null; then
  echo "the fuzz preset needs clang 14 with libFuzzer (Debian: apt-get install clang-14);" >&2
  echo "without it, the fuzz.<target> tests of the other builds run the seeded mutations" >&2
  exit 2
fi
echo "== build fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$parallel"

build=build/fuzz
if [ ${#targets[@]} -eq 0 ]; then mapfile -t targets < "$build/fuzz/targets"; fi

# Leaks count as findings; the first error of any sanitizer ends the run with a stack.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)}"

run_target() {
  local name="$1" corpus="$build/corpus/$1" artifacts="$build/artifacts/$1/"
  mkdir -p "$corpus" "$artifacts"
  # Seeds keep their folder in the name: two globs may hold files of one name.
  local n=0
  while IFS= read -r input; do
    [ -n "$input" ] || continue
    n=$((n + 1))
    cp "$input" "$corpus/seed-$n-$(basename "$input")"
  done < "$build/fuzz/$name.inputs"
  local code=0
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" > "$build/fuzz/$name.log" 2>&1 || code=$?
  echo "$code" > "$build/fuzz/$name.status"
}

echo "== fuzz ${#targets[@]} targets, $seconds s each, $parallel at a time"
for name in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$name" ]; then echo "no fuzz target '$name'" >&2; exit 2; fi
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_target "$name" &
done
wait

status=0
printf '%-24s %14s %8s %8s %8s  %s\n' target executions cov ft corpus result
for name in "${targets[@]}"; do
  result=ok
  if [ "$(cat "$build/fuzz/$name.status")" != 0 ]; then result="FINDING, see $build/fuzz/$name.log"; status=1; fi
  log="$build/fuzz/$name.log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$log" | tail -1 || true)
  read -r _ cov _ ft _ corp <<< "${coverage:-- - - - - -}"
  printf '%-24s %14s %8s %8s %8s  %s\n' "$name" "${executions:--}" "$cov" "$ft" "$corp" "$result"
done
exit $status
