#!/usr/bin/env bash
# Builds the bench programs into build/ (or $BUILD_DIR; JOBS=n parallel jobs,
# default all cores) and prints a short
# report, each figure of the program against a plain Qt window of the same
# size, style and font, started alternately:
#  - start-up as the participant sees it, from starting the process to its
#    window's first complete frame on the X server, watched from outside
#    (bench_first_frame), under two D-Bus set-ups: a session bus of the
#    bench's own with the accessibility bus on it, as on a desktop; and none;
#  - start-up from main() to the first finished paint, from inside, with its
#    steps on request; the peak resident set after it;
#  - the time one answer takes to reach the screen, and the error list's,
#    each against a plain Qt window that switches between two panels of as
#    many labels, alternately in the same process.
# Everything runs on a private Xvfb server (no window manager) through Qt's
# xcb platform; the answers are timed once more on the offscreen platform,
# which has no display server to wait for. The load average is printed at the
# start and the end, and beside the answer and error-list figures: ratios are
# taken side by side and mean little above a load of about 2.
#
#   BENCH_STARTS  fresh processes per side and figure (default 31)
#   BENCH_RUNS    complete runs for the answer figure (default 200)
#   BENCH_LIST_RUNS  runs for the error list with long answers (default 21)
#   BENCH_DETAIL  1: also the start-up steps and the answers one by one
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}
starts=${BENCH_STARTS:-31}
runs=${BENCH_RUNS:-200}
detail=${BENCH_DETAIL:-0}

for tool in Xvfb cmake dbus-run-session dbus-send; do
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

if ! { cmake -S "$root" -B "$build" -DVAARDIGHEIDSTEST_TESTS=ON -DVAARDIGHEIDSTEST_BENCH=ON &&
       cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target bench; } \
     >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  echo "bench: build failed" >&2
  exit 1
fi
bin=$build/bench

# On a display of the tests' range (VAARDIGHEIDSTEST_DISPLAYS).
# shellcheck source=../tests/support/test_xvfb.sh
source "$root/tests/support/test_xvfb.sh"
launch_xvfb "$work" -nolisten tcp -screen 0 1280x1024x24 ||
  { cat "$work/xvfb.log" >&2; echo "bench: Xvfb did not start" >&2; exit 1; }
xvfb_pid=$XVFB_PID
mkdir -m 700 "$work/runtime"

load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)

# No scaling, style or font settings from the caller's environment, and no
# session bus: its address points at nothing, so neither libdbus nor Qt can
# find or autolaunch one (dbus-launch may be installed). bench_first_frame
# runs once more inside a bus of its own (session_bus).
on_platform() {
  local platform=$1
  shift
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
      -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
      -u AT_SPI_BUS_ADDRESS -u QT_ACCESSIBILITY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
      DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" \
      DISPLAY=$XVFB_DISPLAY XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM="$platform" "$@"
}
on_display() { on_platform xcb "$@"; }

# A session bus of the bench's own around a command, with the accessibility
# bus started on it first (as a desktop has it running), so neither side
# pays for starting it. Its settings (the accessibility switches among them)
# live in a home of the bench's own, so they are the system's defaults and
# nothing is written to the caller's. $1: "default" leaves the switches as
# they start (accessibility off, as on a desktop without assistive tools);
# "on" turns them on, as when a screen reader runs: Qt then describes every
# control over D-Bus. The switches are written to $work/a11y-<mode>.
session_bus() {
  local mode=$1
  shift
  mkdir -p "$work/home-$mode"
  # shellcheck disable=SC2016  # expanded by the inner shell
  HOME="$work/home-$mode" XDG_CONFIG_HOME="$work/home-$mode/.config" XDG_CACHE_HOME="$work/home-$mode/.cache" \
  on_display dbus-run-session -- bash -c '
    mode=$1 out=$2
    shift 2
    a11y() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"; }
    a11y org.a11y.Bus.GetAddress >/dev/null || { echo "bench: no accessibility bus on the session bus" >&2; exit 1; }
    for switch in IsEnabled ScreenReaderEnabled; do
      if [ "$mode" = on ]; then
        a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$switch variant:boolean:true >/dev/null
      fi
      state=$(a11y org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:$switch | awk "/boolean/ { print \$3 }")
      printf "%s=%s " "$switch" "$state" >>"$out"
    done
    exec "$@"' bash "$mode" "$work/a11y-$mode" "$@" 2>"$work/session-bus.log" ||
    { cat "$work/session-bus.log" >&2; return 1; }
}
session_bus_default() { session_bus default "$@"; }
session_bus_a11y_on() { session_bus on "$@"; }

# Exec to first complete frame, program against plain window; $1 names the set-up.
first_frame() {
  local setup=$1
  shift
  "$@" "$bin/bench_first_frame" "$starts" "program=$build/vaardigheidstest" "plain=$bin/bench_plain_window" \
    >"$work/frame-$setup" || { echo "bench: bench_first_frame failed ($setup)" >&2; exit 1; }
}
first_frame none on_display
first_frame session session_bus_default
first_frame session-a11y-on session_bus_a11y_on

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

# In process: one start of each first, not counted: it fills the file system and font caches.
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
# The load (one-minute average) as each of these figures starts, printed beside it.
for platform in xcb offscreen; do
  cut -d' ' -f1 /proc/loadavg >"$work/answers-$platform.load"
  on_platform "$platform" "$bin/bench_answer" "${answer_args[@]}" >"$work/answers-$platform" ||
    { echo "bench: bench_answer failed on $platform" >&2; exit 1; }
done
answer_count=$(head -n 1 "$work/answers-xcb" | field answers)
list_runs=${BENCH_LIST_RUNS:-21}
for platform in xcb offscreen; do
  cut -d' ' -f1 /proc/loadavg >"$work/list-$platform.load"
  on_platform "$platform" "$bin/bench_error_list" "$list_runs" 20 10000 1000000 >"$work/list-$platform" ||
    { echo "bench: bench_error_list failed on $platform" >&2; exit 1; }
done

verdict() { awk -v v="$1" -v op="$2" -v goal="$3" \
  'BEGIN { met = (op == "<=") ? (v <= goal) : (v < goal); print met ? "met" : "MISSED" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f ms", us / 1000 }'; }
ms2() { awk -v us="$1" 'BEGIN { printf "%.2f ms", us / 1000 }'; }
mib() { awk -v kib="$1" 'BEGIN { printf "%.1f MiB", kib / 1024 }'; }

startup_ratio=$(ratio "$startup_a" "$startup_b")
# A quarter of a refresh at most on top of the plain window: nothing a
# participant can see.
startup_goal=1.35
# One answer's p99, and the error list's median after answers of each length,
# as a ratio to the same figure of the plain window's switch between panels.
# The program as it stood when these were set came to about 3 at worst (the
# offscreen platform, a million characters) and 2 on xcb, at a load of 8 to
# 19: 4 leaves room for a busy machine, and a third more at the worst spot
# misses it.
answer_goal=4
list_goal=4
memory_ratio=$(ratio "$memory_a" "$memory_b")
extra() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f ms", (a - b) / 1000 }'; }

echo "Bench on Xvfb (xcb, no window manager), $(nproc) CPUs, load average $load_at_start at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end"
echo "Start-up as seen on screen, exec to the first complete frame (X DAMAGE, watched from outside), median of $starts alternating fresh starts [min-max]:"
for setup in session none session-a11y-on; do
  case $setup in
    session) label="own session bus, accessibility bus on it at its defaults ($(sed 's/ *$//' "$work/a11y-default")):" ;;
    none) label="no session bus:" ;;
    session-a11y-on) label="for comparison: own session bus, accessibility switched on as for a screen reader ($(sed 's/ *$//' "$work/a11y-on")):" ;;
  esac
  a=$(grep '^program ' "$work/frame-$setup")
  b=$(grep '^plain ' "$work/frame-$setup")
  a_med=$(field median_us <<<"$a"); b_med=$(field median_us <<<"$b")
  r=$(ratio "$a_med" "$b_med")
  printf '  %s\n    program %s [%s-%s], plain Qt window %s [%s-%s]: extra %s, ratio %s (goal <= %s: %s)\n' "$label" \
    "$(ms "$a_med")" "$(ms "$(field min_us <<<"$a")" | cut -d' ' -f1)" "$(ms "$(field max_us <<<"$a")" | cut -d' ' -f1)" \
    "$(ms "$b_med")" "$(ms "$(field min_us <<<"$b")" | cut -d' ' -f1)" "$(ms "$(field max_us <<<"$b")" | cut -d' ' -f1)" \
    "$(extra "$a_med" "$b_med")" "$r" "$startup_goal" "$(verdict "$r" "<=" "$startup_goal")"
done
echo "Start-up inside the process, main() to first finished paint (no session bus), median of $starts alternating fresh starts:"
printf '  program %s, plain Qt window %s: extra %s, ratio %s\n' "$(ms "$startup_a")" "$(ms "$startup_b")" \
  "$(extra "$startup_a" "$startup_b")" "$startup_ratio"
echo "Peak resident set (VmHWM after first paint), same starts:"
printf '  program %s, plain Qt window %s: ratio %s (goal <= 1.2: %s)\n' "$(mib "$memory_a")" "$(mib "$memory_b")" \
  "$memory_ratio" "$(verdict "$memory_ratio" "<=" 1.2)"
echo "One answer, input event to next screen painted and flushed, $runs complete runs ($answer_count answers) each, alternating with as many switches of a plain Qt window between two panels of three labels:"
for platform in xcb offscreen; do
  a=$(sed -n 1p "$work/answers-$platform")
  b=$(sed -n 2p "$work/answers-$platform")
  r=$(ratio "$(field p99_us <<<"$a")" "$(field p99_us <<<"$b")")
  label="xcb on Xvfb:"
  [ "$platform" = offscreen ] && label="offscreen (no server):"
  printf '  %-23s median %s, p99 %s; plain window median %s, p99 %s: p99 ratio %s (goal <= %s: %s; load %s)\n' "$label" \
    "$(ms2 "$(field median_us <<<"$a")")" "$(ms2 "$(field p99_us <<<"$a")")" \
    "$(ms2 "$(field median_us <<<"$b")")" "$(ms2 "$(field p99_us <<<"$b")")" \
    "$r" "$answer_goal" "$(verdict "$r" "<=" "$answer_goal")" "$(cat "$work/answers-$platform.load")"
done
echo "The error list after answers (check 4 and 9) of a given length, click to painted and flushed, $list_runs runs each, alternating with a click that switches a plain Qt window between two panels of nine labels:"
for platform in xcb offscreen; do
  label="xcb on Xvfb:"
  [ "$platform" = offscreen ] && label="offscreen (no server):"
  cells=()
  worst=0
  while read -r a; do
    length=$(field length <<<"$a")
    b=$(grep "^plain length=$length " "$work/list-$platform")
    r=$(ratio "$(field median_us <<<"$a")" "$(field median_us <<<"$b")")
    worst=$(awk -v r="$r" -v w="$worst" 'BEGIN { print (r > w) ? r : w }')
    cells+=("$length characters $(ms2 "$(field median_us <<<"$a")")/$(ms2 "$(field p99_us <<<"$a")") against $(ms2 "$(field median_us <<<"$b")")/$(ms2 "$(field p99_us <<<"$b")"): $r")
  done < <(grep '^length=' "$work/list-$platform")
  printf '  %-23s median/p99, program against plain window: median ratio\n' "$label"
  printf '    %s\n' "${cells[@]}"
  printf '    (goal median ratio <= %s at every length: %s; load %s)\n' "$list_goal" \
    "$(verdict "$worst" "<=" "$list_goal")" "$(cat "$work/list-$platform.load")"
done
[ "$size_a" = 620x579 ] && [ "$size_b" = 620x579 ] || echo "  note: window sizes program $size_a, plain $size_b"

if [ "$detail" = 1 ]; then
  echo "Start-up inside the process step by step, median ms since main() and (in brackets) the step itself:"
  printf '  %-40s %18s %18s\n' "step, done when" program "plain window"
  for phase in app fonts controls show expose activate paint flushed; do
    case $phase in
      app) what="app: the application object" ;;
      fonts) what="fonts: style, font family (fontconfig)" ;;
      controls) what="controls: the window and its controls" ;;
      show) what="show: first show returned" ;;
      expose) what="expose: the server exposed the window" ;;
      activate) what="activate: the window is active" ;;
      paint) what="paint: the first paint begins" ;;
      flushed) what="flushed: painted and flushed" ;;
    esac
    cells=()
    for side in program bare; do
      # The median of each start's time at the step, and of the step itself
      # (from the step before it that this side has; the plain window is not
      # activated without a window manager).
      cells+=("$(awk -v phase="$phase" '{
          n = split(substr($0, index($0, "phases=") + 7), parts, ",")
          prev = 0
          for (i = 1; i <= n; i++) {
            split(parts[i], kv, ":")
            if (kv[1] == phase) { print kv[2], kv[2] - prev; next }
            prev = kv[2]
          }
        }' "$work/$side" | awk '{ at[NR] = $1; step[NR] = $2 }
        function med(v, n,   i, j, t) {
          for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
          return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        END { if (NR) printf "%6.1f (%5.1f)", med(at, NR) / 1000, med(step, NR) / 1000; else printf "-" }')")
    done
    printf '  %-40s %18s %18s\n' "$what" "${cells[0]}" "${cells[1]}"
  done
  for platform in xcb offscreen; do
    echo "Answers one by one on $platform (us), then the plain window's switches:"
    tail -n +3 "$work/answers-$platform"
    sed -n 2p "$work/answers-$platform"
  done
fi
