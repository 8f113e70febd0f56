# Steps of the first month in the real window (sourced by window_under_xvfb.sh
# with PLAY_STEPS, after TITLE_RULERS): the person hands every ruler to the
# computer, the system command (機能), its end-of-game item (終了) and the
# menu's 成りゆきを見守る, and the months then go by with nobody's hand on
# them. Months are told by the seasons' colours of a piece of land on the
# map (game point 100, 420): A6A479 in spring, 6F8950 in summer (April),
# AF9456 in autumn (July). In summer the watching player holds both mouse
# buttons until his menu shows (its frame 805020 beside the pointer, its
# lines' ground 206010) and goes on watching with its second line
# (デモプレイを続ける). The colours
# of the menus: the system submenu's bar 002060, the end-of-game menu's
# frame 805020, the command panel under its rest button 908040.

. "$(dirname "$PLAY_STEPS")/first_month_ready.sh"

# Clicks the point while the menu that the test $1 tells is shown (at most
# 20 times): a click that comes before the menu listens is lost.
click_while() {
  tries=0
  while "$1"; do
    tries=$((tries + 1))
    [ "$tries" -gt 20 ] && return 1
    game_click "$2" "$3"
    sleep 0.5
  done
}

step "the system command's end-of-game menu"
click_until 544 164 326 112 002060 || fail "the system submenu was not shown"
click_until 476 124 250 262 805020 || fail "the end-of-game menu was not shown"
step "every ruler to the computer"
end_menu_shown() { game_pixel_is 250 262 805020; }
click_while end_menu_shown 316 266 || fail "the end-of-game menu did not take the watch item"
within_seconds 30 sh -c "! '$probe' pixel $window $(game_x 570) $(game_y 160) | grep -qx 908040" ||
  fail "the command panel stayed after every ruler was handed to the computer"
game_pixel_is 100 420 A6A479 || fail "the map does not show the spring of February"

step "the months go by to the summer"
within_seconds 150 game_pixel_is 100 420 6F8950 || fail "no summer came by itself"

step "the watching player's menu"
watch_menu_shown() { game_pixel_is 330 250 805020 && game_pixel_is 335 300 206010; }
set -- $(game_point 320 240)
xdotool mousemove --window "$window" "$1" "$2" mousedown 1 mousedown 3
within_seconds 60 watch_menu_shown || {
  xdotool mouseup 1 mouseup 3
  fail "the watching player's menu did not open at both buttons"
}
xdotool mouseup 1 mouseup 3
step "the demonstration goes on"
click_while watch_menu_shown 420 285 || fail "the watching player's menu did not take its second line"

step "the months go by to the autumn"
within_seconds 150 game_pixel_is 100 420 AF9456 || fail "no autumn came by itself"
step "watched from February to July"
