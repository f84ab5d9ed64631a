#!/usr/bin/env bash
# A notification area that starts after the clock (a session that starts its
# panel late) still gets the clock's icon.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_start_clock
vl_start_tray
vl_wait_for 20 vl_tray_icon || vl_fail "the icon did not dock in a panel that came later"
