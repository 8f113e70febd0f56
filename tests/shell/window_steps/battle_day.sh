# Steps of the first month in the real window (sourced by window_under_xvfb.sh
# with PLAY_STEPS, after TITLE_RULERS): the war command marches three
# officers on Shouchun with the provisions for thirty days and the attack
# is fought as a shown battle, all with real clicks: the three units and
# the depot are placed on the battle map, a unit's command icons are opened
# and put away with a right click, and the day's orders end from the battle
# menu; the defenders' turn passes and the second day's orders wait (the
# weather and the defenders' placement are the real clock's draw, so the
# steps keep to what they cannot change). The colours: the lists 002060,
# the officer list's OK button 908040, the provisions pad's label E0D0C0,
# the war summary 206010, the battle's status bar black at (20, 20), the
# message box's blue 002060 and the icon grid 608090 at (300, 230), the
# depot's prompt E0D0C0 at (336, 240), a speech's paper E0D0C0 at
# (300, 260), and the days left: a stroke of "25" E0D0C0 at (89, 28) that
# "24" leaves black.

. "$(dirname "$PLAY_STEPS")/first_month_ready.sh"

# Clicks the point until the pixel no longer shows the colour (at most 20
# times, 4 s each).
click_until_not() {
  tries=0
  while game_pixel_is "$3" "$4" "$5"; do
    tries=$((tries + 1))
    [ "$tries" -gt 20 ] && return 1
    game_click "$1" "$2"
    waited=0
    while [ "$waited" -lt 40 ] && game_pixel_is "$3" "$4" "$5"; do
      sleep 0.1
      waited=$((waited + 1))
    done
  done
}
# A coarse picture of the screen for the log of a failed step.
screen_rows() {
  for y in 20 60 100 140 180 220 260 300 340 380 420 460; do
    row=""
    for x in 20 100 180 260 340 420 500 580 620; do
      row="$row $("$probe" pixel "$window" "$(game_x $x)" "$(game_y $y)")"
    done
    echo "$y:$row"
  done
  box_shown && echo "a message box is shown"
}
# Waits up to a minute and a half for the command to succeed, else fails
# with the message and a coarse picture of the screen.
wait_for() {
  message=$1
  shift
  waited=0
  until "$@"; do
    waited=$((waited + 1))
    [ "$waited" -ge 900 ] && { screen_rows; fail "$message"; }
    sleep 0.1
  done
}
# The pick prompt of a day's orders: the message box over the map with the
# battle's status bar above.
orders_wait() { game_pixel_is 20 20 000000 && game_pixel_is 300 230 002060 && ! game_pixel_is 300 260 E0D0C0; }

step "the war command's targets"
click_until 394 164 250 200 002060 || fail "the war command's targets were not shown"
step "Shouchun"
click_until 90 343 400 146 908040 || fail "the officer list was not shown"
step "three officers"
for row in 218 238 258; do
  game_click 210 $row
  sleep 0.5
done
click_until 400 146 300 290 E0D0C0 || fail "the provisions' number pad was not shown"
step "the provisions"
click_until 251 181 250 160 206010 || fail "the war summary was not shown"
step "the march"
click_until_not 353 178 250 160 206010 || fail "the army did not march"
# The deployment's prompt: the message box over the battle map, below the
# status bar's black.
deploy_asked() { game_pixel_is 20 20 000000 && game_pixel_is 340 220 002060; }
wait_for "the deployment's prompt was not shown" deploy_asked
step "the deployment"
game_click 16 400
sleep 1
game_click 48 400
sleep 1
click_until 16 432 336 240 E0D0C0 || { screen_rows; fail "the depot's prompt was not shown"; }
step "the depot"
click_until_not 48 432 336 240 E0D0C0 || fail "the depot was not placed"
wait_for "the first day's orders did not wait" orders_wait
game_pixel_is 89 28 E0D0C0 || { screen_rows; fail "the first day does not show 25 days left"; }
step "a unit's icons"
click_until 16 416 300 230 608090 || { screen_rows; fail "the unit's icons were not shown"; }
step "the icons put away"
tries=0
while game_pixel_is 300 230 608090; do
  tries=$((tries + 1))
  [ "$tries" -gt 10 ] && fail "a right click did not put the icons away"
  set -- $(game_point 278 222)
  xdotool mousemove --window "$window" "$1" "$2" click 3
  sleep 1
done
within orders_wait || { screen_rows; fail "the orders did not wait again"; }
step "the day's orders ended"
click_until 200 150 300 230 206010 || { screen_rows; fail "the battle menu was not shown"; }
click_until_not 315 287 300 230 206010 || fail "the end of orders was not asked"
sleep 1
game_click 315 287
step "the second day"
second_day() { orders_wait && game_pixel_is 89 28 000000; }
wait_for "the second day's orders did not wait" second_day
