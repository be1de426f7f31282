#!/usr/bin/env bash
# Runs a command on a fresh X server (no window manager) with Qt's xcb
# platform, for tests whose point only shows on a real display: there a window
# is exposed before it is activated, which the offscreen platform never does.
#
# usage: run_on_xvfb.sh PROBE COMMAND [ARG...]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xvfb_lib.sh
source "$here/xvfb_lib.sh"

[ $# -ge 2 ] || { echo "usage: $0 PROBE COMMAND [ARG...]" >&2; exit 2; }
smoke_init "$1"
shift
start_xvfb
# Qt's D-Bus thread leaves one allocation behind on a display (lsan.supp).
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$SMOKE_LIB_DIR/lsan.supp" QT_QPA_PLATFORM=xcb "$@"
