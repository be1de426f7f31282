#!/usr/bin/env bash
# Runs the tests of the Windows build (build-windows/, made by
# scripts/build-windows.sh --tests) under Wine: one X server of their own and
# one Wine prefix inside the build folder, booted once for all of them.
#
# usage: run_tests.sh BUILD_DIR [CTEST ARGS...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [CTEST ARGS...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift

work=$(mktemp -d "${TMPDIR:-/tmp}/wine-tests.XXXXXX")
cleanup() {
  local status=$?
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# shellcheck source=SCRIPTDIR/../support/own_xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/own_xvfb.sh"
start_own_xvfb "$work"

# A new prefix each run: nothing an earlier run installed or set is left.
# No Mono or Gecko: the program uses neither, and their set-up asks questions.
# No debugger on a crash either: the test fails at once, it does not hang.
# No menu builder: a shortcut an installer makes stays in the prefix, instead
# of becoming a menu entry in the home folder of whoever runs the tests.
export WINEPREFIX="$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
export WINEARCH=win64
rm -rf "$WINEPREFIX"
echo "== Wine prefix $WINEPREFIX (booting once for every test)"
mkdir -p "$WINEPREFIX"
# One Wine server for the whole run, instead of one started and stopped per test.
wineserver --persistent </dev/null >/dev/null 2>&1
wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }

ctest --test-dir "$build" --output-on-failure "$@"
