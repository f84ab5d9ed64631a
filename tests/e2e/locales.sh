#!/usr/bin/env bash
# The program's Japanese reads the same on every Windows: under the ANSI code
# pages 932 (Japanese), 949 (Korean), 1252 (English) and 65001 (a locale
# without an ANSI code page), the Preferences and About dialogs, the refusal
# of a second copy and the error box of an unusable colour show their exact
# texts, read back through the wide functions, and draw them pixel for pixel
# as under 932 (a text can read back right and still be drawn through the
# wrong code page). Under 949 the message boxes' own button reads 확인, which
# Wine draws as boxes: there only their texts are compared.
set -u
. "$(dirname "$0")/../harness/clock-e2e.sh"
e2e_setup "$1" "$2"

about_title="Vantrelのバージョン情報"
preferences_texts=("表示方法：" "12時間" "24時間" "フォント：" "カラー：" "サイズ：" "スタイル："
  "ボールド" "アンダーライン" "更新" "Cancel" "Ok")
about_texts=("Vantrel Version" "1.0.2.0" "OK")

# True once a top-level window titled TITLE exists, found by the wide title.
e2e_found() {
  vantrel_wait_for "${2:-20}" bash -c "wine '$E2E_TOOLS/probe.exe' title '$1' >/dev/null 2>&1"
}

e2e_gone() {
  vantrel_wait_for 10 bash -c "! wine '$E2E_TOOLS/probe.exe' title '$1' >/dev/null 2>&1"
}

# Checks that the window TITLE reads back its title and each of TEXTS.
e2e_check_texts() {
  local name=$1 title=$2 text
  shift 2
  e2e_check "$name: the title reads \"$title\"" test "$(e2e_probe title "$title")" = "$title"
  for text in "$@"; do
    e2e_check "$name: \"$text\"" e2e_window_says "$title" "$text"
  done
}

# Screenshots of the window TITLE alone, NAME.png, and of its client area,
# NAME-client.png (the title bar's font is Wine's and may differ by locale),
# once the client area is drawn: two shots in a row the same, and more than
# the background in them.
e2e_window_shot() {
  local name=$1 title=$2 left top right bottom shot client previous="" deadline=$((SECONDS + 10))
  while :; do
    shot=$(e2e_screenshot "$name-screen")
    read -r left top right bottom <<<"$(e2e_probe client "$title")"
    client=$(convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
      -depth 8 rgb:- | md5sum)
    [ "$client" = "$previous" ] &&
      [ "$(e2e_colours "$shot" "$left" "$top" "$right" "$bottom" | wc -l)" -gt 2 ] && break
    [ $SECONDS -ge $deadline ] && break
    previous=$client
    sleep 0.3
  done
  convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
    "$E2E_SHOTS/$name-client.png"
  read -r left top right bottom _ <<<"$(e2e_probe rect "$title")"
  convert "$shot" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$E2E_SHOTS/$name.png"
  rm -f "$shot"
}

# True when the client area of NAME under code page CODE_PAGE shows the same
# pixels as under 932.
e2e_drawn_as_on_932() {
  local name=$1 code_page=$2
  [ "$code_page" = 932 ] && return 0
  [ "$(compare -metric AE "$E2E_SHOTS/locale-932-$name-client.png" \
    "$E2E_SHOTS/locale-$code_page-$name-client.png" null: 2>&1)" = 0 ]
}

# Opens a dialog from the menu on the digits with the item's accelerator KEY.
e2e_open_by_key() {
  local key=$1 title=$2 x y attempt
  for attempt in 1 2; do
    read -r x y <<<"$(e2e_digit_pixel "menu-$key")"
    xdotool mousemove "$x" "$y" click 3
    e2e_menu_open && xdotool key "$key"
    e2e_found "$title" 5 && return 0
  done
  return 1
}

for locale in ja_JP.UTF-8:932 ko_KR.UTF-8:949 en_US.UTF-8:1252 hi_IN.UTF-8:65001; do
  code_page=${locale#*:}
  locale=${locale%:*}
  vantrel_use_locale "$locale"
  e2e_check "$locale: Wine's ANSI code page is $code_page" test "$(e2e_probe acp)" = "$code_page"
  tag=locale-$code_page

  folder=$(e2e_install)
  printf '[System]\r\nLastPositX=300\r\nLastPositY=200\r\n' >"$folder/zuvirozo.ini"
  e2e_start "$folder"
  e2e_check "$locale: the clock starts" e2e_has_window MainFrm
  e2e_clock_drawn

  second=$(e2e_install)
  e2e_start "$second"
  e2e_check "$locale: a second copy shows the refusal box" e2e_found zuzo_2
  e2e_window_shot "$tag-refusal" zuzo_2
  e2e_check_texts "$locale: the refusal box" zuzo_2 "Vantrelは多重起動できません"
  [ "$code_page" = 949 ] ||
    e2e_check "$locale: the refusal box is drawn as under 932" e2e_drawn_as_on_932 refusal "$code_page"
  e2e_answer_box zuzo_2
  e2e_check "$locale: the second copy exits with 1" test "$(e2e_exit_code "$second")" = 1

  e2e_check "$locale: Preferences opens" e2e_open_by_key p Preferences
  e2e_window_shot "$tag-preferences" Preferences
  e2e_check_texts "$locale: Preferences" Preferences "${preferences_texts[@]}"
  e2e_check "$locale: Preferences is drawn as under 932" e2e_drawn_as_on_932 preferences "$code_page"
  e2e_probe close Preferences
  e2e_gone Preferences

  e2e_check "$locale: About opens" e2e_open_by_key a "$about_title"
  e2e_window_shot "$tag-about" "$about_title"
  e2e_check_texts "$locale: About" "$about_title" "${about_texts[@]}"
  e2e_check "$locale: About is drawn as under 932" e2e_drawn_as_on_932 about "$code_page"
  e2e_probe close "$about_title"
  e2e_gone "$about_title"
  e2e_probe close MainFrm
  e2e_check "$locale: the clock quits with 0" test "$(e2e_exit_code "$folder")" = 0

  broken=$(e2e_install)
  printf '[System]\r\nDispFontColor=White\r\n' >"$broken/zuvirozo.ini"
  e2e_start "$broken"
  e2e_check "$locale: an unusable colour shows the error box" e2e_found Vantrel
  e2e_window_shot "$tag-colour-error" Vantrel
  e2e_check_texts "$locale: the colour error box" Vantrel "'White' は整数ではありません."
  [ "$code_page" = 949 ] || e2e_check "$locale: the colour error box is drawn as under 932" \
    e2e_drawn_as_on_932 colour-error "$code_page"
  e2e_answer_box Vantrel
  e2e_check "$locale: the program ends with 0" test "$(e2e_exit_code "$broken")" = 0
done

e2e_finish
