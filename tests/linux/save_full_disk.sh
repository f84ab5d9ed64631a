#!/usr/bin/env bash
# On a full disk the save of a drag is refused with the error box and the
# settings file stays byte for byte as it was; with no file yet, none is made.
# Nothing is left behind, and the clock runs on. The disk is a small tmpfs,
# which only root may mount.
. "$(dirname "$0")/harness.sh"
vl_setup
disk=$VL_TMP/disk
mkdir -p "$disk"
mount -t tmpfs -o size=2m tmpfs "$disk" 2>"$VL_TMP/mount.txt" ||
  vl_skip "cannot mount a tmpfs here: $(cat "$VL_TMP/mount.txt")"
# The clock goes before the disk, the disk before the harness's folder.
trap 'vl_stop_clock KILL; umount "$disk"; vl_cleanup' EXIT
vl_start_wm
export XDG_CONFIG_HOME=$disk/config
settings=$(vl_settings_file)
folder=$(dirname "$settings")

original=$VL_TMP/original.ini
{
  printf '; kept by hand\n[System]\nLastPositX=200\nLastPositY=150\nDispFontName=DejaVu Sans Mono\n'
  head -c 20000 /dev/zero | tr '\0' 'x'
  printf '\n'
} >"$original"

# Sets DIGIT to "X Y" of a digit pixel once the digits are drawn.
digit_drawn() { DIGIT=$(vl_digit_point) && [ -n "$DIGIT" ]; }
# The error box: a dialog of the program, titled as the program is.
error_box() {
  local window
  for window in $(xdotool search --onlyvisible --name '^Vantrel$' 2>/dev/null); do
    [ "$window" != "$VL_CLOCK_WIN" ] &&
      xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$window" && return 0
  done
  return 1
}

# name | a settings file before the save
cases=(
  "a 20,000-byte file|yes"
  "no file yet|no"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name has_file <<<"$row"
  rm -rf "$folder"
  mkdir -p "$folder"
  [ "$has_file" = no ] || cp "$original" "$settings"
  # Fills the disk to the last byte.
  dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null
  [ "$(df --output=avail "$disk" | tail -n 1 | tr -d ' ')" = 0 ] || vl_fail "$name: the disk is not full"
  listing=$(ls -A "$folder")

  vl_start_clock
  vl_wait_for 10 digit_drawn || vl_fail "$name: no digits drawn"
  read -r x y <<<"$DIGIT"
  xdotool mousemove "$x" "$y" mousedown 1 mousemove "$((x + 40))" "$((y + 20))" \
    mousemove "$((x + 80))" "$((y + 40))" mouseup 1
  vl_wait_for 10 error_box || vl_fail "$name: no error box after the save on a full disk"
  vl_screenshot "full-disk-${name//[ ,]/-}" >/dev/null
  if [ "$has_file" = no ]; then
    [ ! -e "$settings" ] || vl_fail "$name: a settings file was made"
  else
    cmp -s "$settings" "$original" || vl_fail "$name: the file changed"
  fi
  [ "$(ls -A "$folder")" = "$listing" ] || vl_fail "$name: the folder holds $(ls -A "$folder" | paste -sd' ')"
  xdotool windowactivate --sync "$(error_box)" key Return
  vl_wait_for 10 bash -c '! xdotool search --onlyvisible --name "^Vantrel$" | grep -vx "$1" | grep -q .' _ \
    "$VL_CLOCK_WIN" || vl_fail "$name: the error box did not close"
  vl_clock_running || vl_fail "$name: the clock ended after the error"
  vl_log "$name: the save was refused with the error box, and the folder is as it was"
  vl_stop_clock
  rm -f "$folder/filler"
done
vl_log "PASS"
