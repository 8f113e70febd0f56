# Steps of the first month in the real window (sourced by window_under_xvfb.sh
# with PLAY_STEPS, after TITLE_RULERS): the command panel's goal picture opens
# the yearly-goal window (its speech balloon E0D0C0, where the map lies
# before), a right click puts it away and the command panel waits again
# (908040 under its rest button).

. "$(dirname "$PLAY_STEPS")/first_month_ready.sh"

step "the goal picture opens the goal window"
click_until 472 208 330 250 E0D0C0 || fail "the goal picture did not open the goal window"
right_click_until_not 330 250 E0D0C0 || fail "a right click did not put the goal window away"
within game_pixel_is 570 160 908040 || fail "the command panel did not come back after the goal window"
