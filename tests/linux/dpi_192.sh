#!/usr/bin/env bash
# At Xft.dpi 192 the digits are twice as large as at 96 and so is the clock
# window; the About dialog, opened from the digits' menu, scales with them.
VL_DPI=192
. "$(dirname "$0")/harness.sh"
vl_setup
vl_start_wm
settings=$(vl_settings_file)
mkdir -p "$(dirname "$settings")"
printf '[System]\nLastPositX=100\nLastPositY=100\nDispFontName=DejaVu Sans Mono\nDispFontSize=14\n' >"$settings"

# Sets DIGIT to "X Y" of a digit pixel once the digits are drawn.
digit_drawn() { DIGIT=$(vl_digit_point) && [ -n "$DIGIT" ]; }

# Starts the clock at DPI and sets MEASURED to "CLOCK_WIDTH CLOCK_HEIGHT
# ABOUT_WIDTH ABOUT_HEIGHT".
measure() {
  local dpi=$1 x y _ about
  echo "Xft.dpi: $dpi" | xrdb -merge
  vl_start_clock
  vl_wait_for 10 digit_drawn || vl_fail "at $dpi dpi: no digits drawn"
  xdotool mousemove $DIGIT click 3
  vl_wait_for 10 vl_popup_menu || vl_fail "at $dpi dpi: a right click on the digits opened no menu"
  xdotool key a
  vl_wait_for 10 vl_window_titled 'Vantrelのバージョン情報' || vl_fail "at $dpi dpi: the digits' menu did not open About"
  about=$(vl_window_titled 'Vantrelのバージョン情報')
  read -r _ _ x y <<<"$(vl_window_geometry "$VL_CLOCK_WIN")"
  MEASURED="$x $y $(vl_window_geometry "$about" | cut -d' ' -f3-)"
  vl_screenshot "about-at-$dpi" >/dev/null
  vl_stop_clock
}
measure 192
read -r clock_w2 clock_h2 about_w2 about_h2 <<<"$MEASURED"
measure 96
read -r clock_w1 clock_h1 about_w1 about_h1 <<<"$MEASURED"
vl_log "at 96 dpi: clock ${clock_w1}x$clock_h1, About ${about_w1}x$about_h1;" \
  "at 192 dpi: clock ${clock_w2}x$clock_h2, About ${about_w2}x$about_h2"

# Whether LARGE is twice SMALL, give or take a tenth (glyphs and text
# layout do not scale to the pixel).
twice() { [ $(($2 * 10)) -ge $(($1 * 18)) ] && [ $(($2 * 10)) -le $(($1 * 22)) ]; }
twice "$clock_h1" "$clock_h2" || vl_fail "the clock is $clock_h2 high at 192 dpi, $clock_h1 at 96"
twice "$clock_w1" "$clock_w2" || vl_fail "the clock is $clock_w2 wide at 192 dpi, $clock_w1 at 96"
twice "$about_w1" "$about_w2" || vl_fail "About is $about_w2 wide at 192 dpi, $about_w1 at 96"
twice "$about_h1" "$about_h2" || vl_fail "About is $about_h2 high at 192 dpi, $about_h1 at 96"
vl_log "PASS"
