# Steps of the first month in the real window at 640 x 480 (sourced by
# window_under_xvfb.sh with PLAY_STEPS, after TITLE_RULERS): the pointer
# over the map's left and bottom edge zones shows the double chevron of its
# direction, its hot spot at the tip (32 x 32, at the left edge's middle and
# at the bottom's), and the arrow again in the middle of the map.

. "$(dirname "$PLAY_STEPS")/first_month_ready.sh"

cursor_is() { [ "$("$probe" cursor "$window")" = "$1" ]; }
point_at() {
  set -- $(game_point "$1" "$2")
  xdotool mousemove --window "$window" --sync "$1" "$2"
}
step "the edge zones' cursors"
point_at 300 300
within sh -c "! '$probe' cursor $window | grep -qx '32x32+.*'" || fail "the middle of the map has no arrow"
point_at 4 200
within cursor_is 32x32+0+16 || fail "the left edge shows no leftward chevron: $("$probe" cursor "$window")"
point_at 300 470
within cursor_is 32x32+16+31 || fail "the bottom edge shows no downward chevron: $("$probe" cursor "$window")"
point_at 300 300
within sh -c "! '$probe' cursor $window | grep -qx '32x32+.*'" || fail "the arrow did not come back"
