#!/usr/bin/env bash
# Preferences by keyboard, as a Linux user works a dialog: 更新 applies to the
# clock without saving, Ok applies and saves, Cancel leaves the clock and the
# file as they are. About opens from the same menu and closes with Enter.
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
vl_start_clock
settings=$(vl_settings_file)

open_from_menu() {
  local px py
  read -r px py < <(vl_digit_point)
  vl_pointer_to "$px" "$py"
  xdotool click 3
  vl_wait_for 10 vl_popup_menu || vl_fail "no menu on the digits"
  xdotool key "$1"
  vl_wait_for 10 vl_window_titled "$2" || vl_fail "no window '$2'"
  xdotool windowactivate --sync "$(vl_window_titled "$2")"
}
dialog_closed() { ! vl_window_titled "$1"; }
clock_width() { vl_window_geometry "$VL_CLOCK_WIN" | cut -d' ' -f3; }
clock_wider_than() { [ "$(clock_width)" -gt "$1" ]; }
# The underline: white along most of the clock's bottom rows.
underlined() {
  local shot x y w h
  read -r x y w h < <(vl_window_geometry "$VL_CLOCK_WIN")
  shot=$(vl_screenshot underline)
  [ "$(vl_count_colour "$shot" ffffff "$x" $((y + h - 4)) "$w" 4)" -gt $((w / 2)) ]
}

# 更新: twelve hours (the arrow key moves the checked radio button), then Tab
# to the button and Space.
width=$(clock_width)
open_from_menu p Preferences
vl_screenshot preferences >/dev/null
xdotool key Left Tab Tab Tab Tab Tab Tab space
vl_wait_for 10 clock_wider_than "$width" || vl_fail "更新 did not apply the 12-hour format"
# (The right-click that opened the menu saved the clock's place, as any release does.)
[ "$(vl_setting DispFormat)" != 1 ] || vl_fail "更新 saved the settings"
xdotool key Escape
vl_wait_for 10 dialog_closed Preferences || vl_fail "Escape did not close Preferences"
[ "$(vl_setting DispFormat)" != 1 ] || vl_fail "closing saved the settings"
vl_screenshot twelve-hours >/dev/null

# Ok (Enter): bold on, applied and saved with the 12 hours applied before.
open_from_menu p Preferences
xdotool key Tab Tab Tab Tab space Return
vl_wait_for 10 dialog_closed Preferences || vl_fail "Enter did not close Preferences"
vl_wait_for 10 vl_setting_is DispFontStyle 3 || vl_fail "Ok did not save bold: $(cat "$settings")"
vl_setting_is DispFormat 1 || vl_fail "Ok did not save the 12-hour format"
saved=$(md5sum <"$settings")

# Cancel: underline off, then the Cancel button; nothing changes.
open_from_menu p Preferences
xdotool key Tab Tab Tab Tab Tab space Tab Tab space
vl_wait_for 10 dialog_closed Preferences || vl_fail "Cancel did not close Preferences"
[ "$(md5sum <"$settings")" = "$saved" ] || vl_fail "Cancel changed the file"
underlined || vl_fail "Cancel applied the underline's change"

open_from_menu a "Vantrelのバージョン情報"
vl_screenshot about >/dev/null
xdotool key Return
vl_wait_for 10 dialog_closed "Vantrelのバージョン情報" || vl_fail "Enter did not close About"
vl_clock_running || vl_fail "the clock ended"
