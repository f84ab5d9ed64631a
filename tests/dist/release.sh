#!/usr/bin/env bash
# The release archives. Two clean clones of the commit, at paths of different
# lengths, build `make dist` one after the other (the second in another time
# zone and with another umask): both programs, both archives and the checksums
# must be the same bytes, and no output may name either build folder. Then each
# archive of the first build is unpacked into a folder whose name has spaces
# and Japanese in it: it must hold the program just built and the guide for
# this version, and the program must run from there and save a drag there.
# Usage: release.sh BUILD_DIR (a win32 build with the test tools)
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null || {
  echo "not a git checkout: nothing to clone" >&2
  exit 77
}
e2e_setup "$1" "$1/Vantrel.exe"
version=$(sed -n 's/^set(VANTREL_FILE_VERSION \([0-9.]*\))$/\1/p' "$source_dir/CMakeLists.txt")
outputs=(build/win32/Vantrel.exe build/win64/Vantrel.exe "dist/Vantrel-$version-win32.zip"
  "dist/Vantrel-$version-win64.zip" dist/SHA256SUMS)

# A clone of HEAD alone: the developer's uncommitted changes stay out.
clone() {
  git init -q "$1" && git -C "$1" fetch -q --depth=1 "file://$source_dir" HEAD &&
    git -C "$1" checkout -q FETCH_HEAD
}

# Builds the release in CLONE with the environment given after it; the log
# goes to CLONE.log and its end to the output on failure.
build_release() {
  local clone=$1 started=$SECONDS
  shift
  # A build of its own, not a part of the make that may have started this test.
  if ! (cd "$clone" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL "$@" make dist BUILD=build \
    JOBS="${JOBS:-2}") >"$clone.log" 2>&1; then
    tail -n 30 "$clone.log"
    return 1
  fi
  echo "built in $clone in $((SECONDS - started)) s"
}

first="$VANTREL_SCRATCH/first-clone"
second="$VANTREL_SCRATCH/second-clone-at-a-longer-path"
e2e_check "the first clone" clone "$first"
e2e_check "the second clone" clone "$second"
e2e_check "the first build" build_release "$first" TZ=UTC
first_done=$(date +%s)
vantrel_wait_for 5 test "$(date +%s)" -gt "$first_done"
e2e_check "the second build, a second or more later" \
  build_release "$second" TZ=Asia/Tokyo bash -c 'umask 077 && exec "$@"' umask
for output in "${outputs[@]}"; do
  read -r hash _ < <(sha256sum "$first/$output")
  echo "$output: $hash"
  e2e_check "$output is the same in both builds" cmp -s "$first/$output" "$second/$output"
  # The folders' own names: a build path shortened anywhere still shows.
  for folder in first-clone second-clone-at-a-longer-path; do
    e2e_check "$output does not name $folder" bash -c '! grep -qaF "$1" "$2"' _ "$folder" "$first/$output"
  done
done
e2e_check "SHA256SUMS holds both archives' sums" bash -c "cd '$first/dist' && sha256sum --quiet -c SHA256SUMS"

for platform in win32 win64; do
  name="Vantrel-$version-$platform"
  unpacked="$VANTREL_SCRATCH/ダウンロード した/$platform"
  mkdir -p "$unpacked"
  e2e_check "$platform: the archive unpacks" unzip -q "$first/dist/$name.zip" -d "$unpacked"
  e2e_check "$platform: it holds one folder with the program and the guide" \
    test "$(unzip -Z1 "$first/dist/$name.zip" | tr '\n' ' ')" = \
    "$name/ $name/Vantrel.exe $name/Vantrel.txt "
  folder="$unpacked/$name"
  e2e_check "$platform: the program is the one just built" \
    cmp -s "$folder/Vantrel.exe" "$first/build/$platform/Vantrel.exe"
  e2e_check "$platform: the guide is UTF-8" iconv -f UTF-8 -t UTF-8 "$folder/Vantrel.txt" -o /dev/null
  e2e_check "$platform: the guide names the version" grep -qF "Vantrel $version"$'\r' "$folder/Vantrel.txt"
  e2e_check "$platform: and nothing is left to fill in" bash -c '! grep -q @ "$1"' _ "$folder/Vantrel.txt"
  e2e_check "$platform: the guide has Windows line ends throughout" \
    test "$(grep -c $'\r$' "$folder/Vantrel.txt")" = "$(wc -l <"$folder/Vantrel.txt")"

  e2e_check_drag_saved_in "$platform" "$folder"
  e2e_probe close MainFrm
  e2e_check "$platform: the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0
done

e2e_finish
