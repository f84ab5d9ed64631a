#!/usr/bin/env bash
# On a full disk a save is refused with the error box and the settings file
# stays byte for byte as it was; with no file yet, none is made. Nothing is
# left behind. The disk is a small tmpfs, which only root may mount.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

disk="$VANTREL_SCRATCH/disk"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=2m tmpfs "$disk" 2>"$VANTREL_SCRATCH/mount.txt"; then
  echo "skipped: cannot mount a tmpfs here: $(cat "$VANTREL_SCRATCH/mount.txt")"
  exit 77
fi
# Wine's processes go before the disk, the disk before the scratch folder.
trap 'wineserver -k >/dev/null 2>&1; wineserver -w; umount "$disk"; vantrel_cleanup' EXIT

content="; kept by hand"$'\r\n'"[System]"$'\r\n'"LastPositX=200"$'\r\n'"LastPositY=150"$'\r\n'
content+=$(head -c 20000 /dev/zero | tr '\0' 'x')$'\r\n'
original="$VANTREL_SCRATCH/original.ini"
printf '%s' "$content" >"$original"

# name | a settings file before the save | where the clock opens
cases=(
  "a 20,000-byte file|yes|200,150"
  "no file yet|no|0,0"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name has_file place <<<"$row"
  folder="$disk/$(basename "$(mktemp -u XXXXXX)")"
  mkdir "$folder"
  cp "$E2E_EXE" "$folder/"
  settings="$folder/zuvirozo.ini"
  [ "$has_file" = no ] || cp "$original" "$settings"
  # Fills the disk to the last byte.
  dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null
  e2e_check "$name: the disk is full" test "$(df --output=avail "$disk" | tail -n 1 | tr -d ' ')" = 0
  listing=$(ls -A "$folder")

  e2e_start_and_drag "$name" "$folder" "$place"
  e2e_check_refused "$name" "$settings"
  if [ "$has_file" = no ]; then
    e2e_check "$name: no file is made" test ! -e "$settings"
  else
    e2e_check "$name: the file is byte for byte as it was" cmp -s "$settings" "$original"
  fi
  e2e_check "$name: nothing new in the folder" test "$(ls -A "$folder")" = "$listing"
  e2e_probe close MainFrm
  rm -f "$folder/filler"
  e2e_check "$name: the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0
  rm -rf "$folder"
done
e2e_finish
