# Steps of the first month in the real window (sourced by window_under_xvfb.sh
# with PLAY_STEPS, after TITLE_RULERS): the system group's bar and its load
# item, the information menu's side button of all officers, a drag of the
# long list's thumb and of its size grip, the formation window,
# and Escape on the message boxes, the list and the menu.
# The colours: the command panel under its rest button 908040, the speech
# windows' frame 002060, the system bar's frame B03000, the map menu's side
# buttons 104070 (the panel's black box 000000 without them), the list's
# ground 002060, the list's thumb B07040 and its track 202010, the load's
# box 002060, the formation chart's backdrop E0A080.

# Presses the key until the pixel (x, y) no longer shows the colour of the
# window it closes (at most 5 times, 3 s apart): a key that comes before its
# window listens is lost.
key_closes() {
  presses=0
  while game_pixel_is "$2" "$3" "$4"; do
    presses=$((presses + 1))
    [ "$presses" -gt 5 ] && return 1
    xdotool windowfocus --sync "$window" key "$1"
    within_seconds 3 sh -c "! '$probe' pixel $window $(game_x "$2") $(game_y "$3") | grep -qx '$4'"
  done
}

. "$(dirname "$PLAY_STEPS")/first_month_ready.sh"

step "the system group: its bar, and its third button loads"
click_until 544 164 322 112 B03000 || fail "the system group's bar was not shown"
click_until 412 124 300 236 002060 || fail "the bar's load button did not offer the saved games"
key_closes Escape 300 236 002060 || fail "Escape did not put the load away"
within game_pixel_is 570 160 908040 || fail "the command panel did not come back after the load"

step "the information menu and its list of all officers"
click_until 508 164 470 70 104070 || fail "the information menu was not shown"
click_until 476 102 200 130 002060 || fail "the side button of all officers did not list them"
within game_pixel_is 488 150 B07040 || fail "the long list has no thumb at its top"

step "the thumb dragged down the track"
set -- $(game_point 488 150)
xdotool mousemove --window "$window" --sync "$1" "$2" mousedown 1
for dy in 20 40 60 80 100 120 140 160 180 200; do
  set -- $(game_point 488 $((150 + dy)))
  xdotool mousemove --window "$window" --sync "$1" "$2"
  sleep 0.05
done
xdotool mouseup 1
within game_pixel_is 488 150 202010 || fail "the thumb did not leave the top of the track"
within game_pixel_is 488 350 206010 || fail "the thumb did not come to where it was dragged"

step "the size grip dragged up and to the left"
within game_pixel_is 480 460 002060 || fail "the list does not reach its size grip's corner"
set -- $(game_point 488 466)
xdotool mousemove --window "$window" --sync "$1" "$2" mousedown 1
for d in 10 20 30 40 50 60 70 80 90 100; do
  set -- $(game_point $((488 - d)) $((466 - d)))
  xdotool mousemove --window "$window" --sync "$1" "$2"
  sleep 0.05
done
xdotool mouseup 1
within sh -c "! '$probe' pixel $window $(game_x 480) $(game_y 460) | grep -qx 002060" ||
  fail "the grip did not make the list smaller"
within game_pixel_is 200 130 002060 || fail "the list did not stay open at its new size"

step "Escape closes the list, then the menu"
key_closes Escape 200 130 002060 || fail "Escape did not close the list"

step "the formations' side button opens the formation window"
click_until 476 202 180 232 E0A080 || fail "the formations' button did not open the formation window"
key_closes Escape 180 232 E0A080 || fail "Escape did not close the formation window"
within game_pixel_is 470 70 104070 || fail "the information menu did not stay after the formation window"
key_closes Escape 470 70 104070 || fail "Escape did not close the information menu"
within game_pixel_is 570 160 908040 || fail "the command panel did not come back after the menu"
