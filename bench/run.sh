#!/usr/bin/env bash
# Builds the bench programs into build/ (or $BUILD_DIR) and prints a short
# report: start-up time and peak memory of the program against a plain Qt
# window of the same size, style and font, and the time one answer takes to
# reach the screen. Everything runs on a private Xvfb server (no window
# manager) through Qt's xcb platform; the answers are timed once more on the
# offscreen platform, which has no display server to wait for.
#
#   BENCH_STARTS  fresh processes per start-up variant (default 21)
#   BENCH_RUNS    complete runs for the answer figure (default 200)
#   BENCH_DETAIL  1: also the start-up phases and the answers one by one
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
starts=${BENCH_STARTS:-21}
runs=${BENCH_RUNS:-200}
detail=${BENCH_DETAIL:-0}

for tool in Xvfb cmake; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/bench.XXXXXX")
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! { cmake -S "$root" -B "$build" -DVAARDIGHEIDSTEST_TESTS=ON &&
       cmake --build "$build" -j"$(nproc)" --target bench; } \
     >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  echo "bench: build failed" >&2
  exit 1
fi
bin=$build/bench

# The server tells the display number it took through -displayfd once it is ready.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "bench: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "bench: Xvfb did not report a display" >&2; exit 1; }
mkdir -m 700 "$work/runtime"

# No scaling, style or font settings from the caller's environment.
on_platform() {
  local platform=$1
  shift
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
      DISPLAY=":$(tr -d '\n' <"$work/display")" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM="$platform" "$@"
}
on_display() { on_platform xcb "$@"; }

# One start of a variant; appends its line to $work/<variant>.
start_once() {
  local variant=$1 line
  line=$(on_display "$bin/bench_startup_$variant") || { echo "bench: bench_startup_$variant failed" >&2; exit 1; }
  [[ $line == first_paint_us=* ]] || { echo "bench: unexpected output: $line" >&2; exit 1; }
  echo "$line" >>"$work/$variant"
}

field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One start of each first, not counted: it fills the file system and font caches.
start_once program; start_once bare
rm -f "$work/program" "$work/bare"
for _ in $(seq "$starts"); do
  start_once program
  start_once bare
done

startup_a=$(field first_paint_us <"$work/program" | median)
startup_b=$(field first_paint_us <"$work/bare" | median)
memory_a=$(field peak_kib <"$work/program" | median)
memory_b=$(field peak_kib <"$work/bare" | median)
size_a=$(field size <"$work/program" | sort -u | paste -sd/)
size_b=$(field size <"$work/bare" | sort -u | paste -sd/)

answer_args=("$runs")
[ "$detail" = 1 ] && answer_args+=(--detail)
for platform in xcb offscreen; do
  on_platform "$platform" "$bin/bench_answer" "${answer_args[@]}" >"$work/answers-$platform" ||
    { echo "bench: bench_answer failed on $platform" >&2; exit 1; }
done
answer_count=$(head -n 1 "$work/answers-xcb" | field answers)

verdict() { awk -v v="$1" -v op="$2" -v goal="$3" \
  'BEGIN { met = (op == "<=") ? (v <= goal) : (v < goal); print met ? "met" : "MISSED" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
ms2() { awk -v us="$1" 'BEGIN { printf "%.2f ms", us / 1000 }'; }
mib() { awk -v kib="$1" 'BEGIN { printf "%.1f MiB", kib / 1024 }'; }

startup_ratio=$(ratio "$startup_a" "$startup_b")
memory_ratio=$(ratio "$memory_a" "$memory_b")

echo "Bench on Xvfb (xcb, no window manager), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Start-up, main() to first finished paint (process start before main excluded), median of $starts alternating fresh starts:"
printf '  program %s, plain Qt window %s: ratio %s (goal <= 1.15: %s)\n' "$(ms "$startup_a")" "$(ms "$startup_b")" \
  "$startup_ratio" "$(verdict "$startup_ratio" "<=" 1.15)"
echo "Peak resident set (VmHWM after first paint), same starts:"
printf '  program %s, plain Qt window %s: ratio %s (goal <= 1.2: %s)\n' "$(mib "$memory_a")" "$(mib "$memory_b")" \
  "$memory_ratio" "$(verdict "$memory_ratio" "<=" 1.2)"
echo "One answer, input event to next screen painted and flushed, $runs complete runs ($answer_count answers) each:"
for platform in xcb offscreen; do
  head=$(head -n 1 "$work/answers-$platform")
  median_us=$(field median_us <<<"$head")
  p99_us=$(field p99_us <<<"$head")
  label="xcb on Xvfb:"
  [ "$platform" = offscreen ] && label="offscreen (no server):"
  printf '  %-23s median %s, p99 %s (goal p99 < 1.7 ms: %s)\n' "$label" "$(ms2 "$median_us")" "$(ms2 "$p99_us")" \
    "$(verdict "$p99_us" "<" 1700)"
done
[ "$size_a" = 620x579 ] && [ "$size_b" = 620x579 ] || echo "  note: window sizes program $size_a, plain $size_b"

if [ "$detail" = 1 ]; then
  echo "Start-up phases, median us since main() (program | plain):"
  for phase in app form show expose activate paint flushed; do
    a=$(sed -n "s/.*[=,]$phase:\([0-9]*\).*/\1/p" "$work/program" | median)
    b=$(sed -n "s/.*[=,]$phase:\([0-9]*\).*/\1/p" "$work/bare" | median)
    printf '  %-9s %8s | %8s\n' "$phase" "${a:--}" "${b:--}"
  done
  for platform in xcb offscreen; do
    echo "Answers one by one on $platform (us):"
    tail -n +2 "$work/answers-$platform"
  done
fi
