#!/usr/bin/env bash
# With a notification-item watcher on the session bus, the clock's icon is a
# StatusNotifierItem: it registers with the watcher, its ToolTip holds today's
# date, and both Activate (a left click in the panel) and ContextMenu (a right
# click) open the clock's menu, whose items then open their dialogs.
. "$(dirname "$0")/harness.sh"
vl_setup
watcher_tool=$VANTREL_SOURCE_DIR/tests/linux/notifier_watcher.py
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null || vl_skip "python3-dbus and python3-gi are not installed"
vl_start_wm
vl_start_session_bus

watcher_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q 'boolean true'
}
registrations=$VL_TMP/registrations
vl_spawn /usr/bin/python3 "$watcher_tool" watch "$registrations" 2>"$VL_TMP/watcher.log"
vl_wait_for 20 watcher_owned || vl_fail "the stand-in watcher did not take its name"

vl_start_clock
vl_wait_for 20 test -s "$registrations" || vl_fail "the icon did not register with the watcher"
read -r item_name item_path <"$registrations"
vl_log "the icon registered as $item_name $item_path"

# The tooltip, title and text on one line.
tooltip() { /usr/bin/python3 "$watcher_tool" tooltip "$item_name" "$item_path" | paste -sd' '; }
# Today's date as the tooltip shows it (the day may turn while this waits).
shows_today() {
  local shown
  shown=$(tooltip)
  [[ " $shown " == *" $(date +%Y/%-m/%-d) "* ]]
}
vl_wait_for 10 shows_today || vl_fail "the ToolTip holds \"$(tooltip)\", not the date $(date +%Y/%-m/%-d)"


# method | the item's accelerator key | the title of the dialog it opens
cases=(
  "Activate|a|Vantrelのバージョン情報"
  "ContextMenu|p|Preferences"
)
for row in "${cases[@]}"; do
  IFS='|' read -r method key title <<<"$row"
  /usr/bin/python3 "$watcher_tool" call "$item_name" "$item_path" "$method" 600 700 ||
    vl_fail "$method: the call failed"
  vl_wait_for 10 vl_popup_menu || vl_fail "$method: no menu opened"
  vl_screenshot "menu-from-$method" >/dev/null
  xdotool key "$key"
  vl_wait_for 10 vl_window_titled "$title" || vl_fail "$method: the menu's $key did not open \"$title\""
  xdotool windowactivate --sync "$(vl_window_titled "$title")" key Escape
  vl_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$title\$'" ||
    vl_fail "$method: \"$title\" did not close on Escape"
  vl_log "$method opened the menu, and its $key opened \"$title\""
done
vl_clock_running || vl_fail "the clock ended"
vl_log "PASS"
