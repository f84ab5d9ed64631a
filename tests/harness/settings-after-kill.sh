# What a kill in the middle of a save left in a settings file; sourced by the
# kill tests of both programs.

# The file without the place, which no save of a drag may change.
settings_without_place() {
  grep -av '^LastPosit[XY]=' "$1"
}

# The place in the file, as "X,Y".
settings_place() {
  local x y
  x=$(grep -a '^LastPositX=' "$1" | tr -d '\r' | cut -d= -f2)
  y=$(grep -a '^LastPositY=' "$1" | tr -d '\r' | cut -d= -f2)
  echo "$x,$y"
}

# settings_count_kill LABEL FILE ORIGINAL OLD_PLACE NEW_PLACE: counts what a
# kill left in FILE, which held ORIGINAL with OLD_PLACE before a drag to
# NEW_PLACE ("X,Y"): in KILL_OLD when it is ORIGINAL whole with the old place,
# in KILL_NEW with the new one, else in KILL_BROKEN, saying what is wrong after
# LABEL and putting ORIGINAL back for the next run.
settings_count_kill() {
  local label=$1 file=$2 original=$3 place problem=""
  place=$(settings_place "$file")
  if [ ! -s "$file" ] || ! cmp -s <(settings_without_place "$file") <(settings_without_place "$original"); then
    problem="the file is cut or changed ($(stat -c %s "$file" 2>/dev/null) bytes)"
  elif [ "$place" = "$4" ]; then
    KILL_OLD=$((KILL_OLD + 1))
  elif [ "$place" = "$5" ]; then
    KILL_NEW=$((KILL_NEW + 1))
  else
    problem="the file holds the place $place"
  fi
  if [ -n "$problem" ]; then
    KILL_BROKEN=$((KILL_BROKEN + 1))
    echo "$label: $problem"
    cp "$original" "$file"
  fi
}
