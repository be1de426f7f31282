#!/usr/bin/env bash
# Runs one cross-built test suite under Wine with the Qt platform given,
# finding Qt's and the compiler's libraries in the folders given (a
# semicolon-separated list, as CMake writes it). The X server and the Wine
# prefix come from run_tests.sh.
#
# usage: run_suite.sh PLATFORM DLL_DIRS SUITE.exe [SUITE ARGUMENTS]
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 PLATFORM DLL_DIRS SUITE.exe [SUITE ARGUMENTS]" >&2; exit 2; }
platform=$1 dll_dirs=$2 suite=$3
shift 3
for name in DISPLAY WINEPREFIX; do
  [ -n "${!name:-}" ] || { echo "SKIP: $name is not set: run this through tests/windows/run_tests.sh" >&2; exit 77; }
done

wine_path=""
IFS=';' read -ra dirs <<<"$dll_dirs"
for dir in "${dirs[@]}"; do wine_path+="${wine_path:+;}Z:${dir//\//\\}"; done


# Without a window manager Wine waits two seconds for one to take each window
# a test closes off the screen; the suites' windows are left to Wine alone
# instead (not managed), which makes that wait go. The real program's tests
# keep Wine's default.
wine reg add "HKCU\\Software\\Wine\\AppDefaults\\${suite##*/}\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1 ||
  { echo "FAIL: cannot set Wine's window handling for ${suite##*/}" >&2; exit 1; }

# Wine keeps the caller's QT_ variables from Windows programs: the platform
# goes on the command line, where Qt takes it before the environment.
WINEPATH="$wine_path" exec wine "$suite" -platform "$platform" --gtest_color=no "$@"
