#!/bin/sh
# Starts the game in a real window on a virtual X display (1280 x 1024) with
# the software renderer; the window is closed after it has been shown, the
# quit question answered with OK and the logo clicked away, so the game must
# end with exit code 1.
#   window_under_xvfb.sh PROGRAM DATA QUIT_BY "EXPECTED PICTURE" [game options]
# DATA is the data folder the game starts with. The window is asked to quit
# QUIT_AFTER_MS milliseconds after it was shown (500 when unset), when the
# top-left pixel of the game's picture must be GAME_COLOUR (000000, black,
# when unset).
# QUIT_BY is how the window is asked to quit: close (the close box), alt-x
# (the menu's access key) or click (a click on the menu item).
# EXPECTED PICTURE is what the window showed, e.g. "window 1280x1000, picture at scale 2".
program="$1"
data="$2"
quit_by="$3"
expected="$4"
shift 4
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "xdotool is not installed: skipped"; exit 77; }
log=$(mktemp)
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software OSK_TEST_BOX_ANSWER=ok OSK_TEST_QUIT_AFTER_MS="${QUIT_AFTER_MS:-500}" OSK_TEST_QUIT_BY="$quit_by" \
  timeout $(( ${QUIT_AFTER_MS:-500} / 1000 + 60 )) xvfb-run -a -s "-screen 0 1280x1024x24" \
  sh -c '
    log="$1"; shift
    "$@" >>"$log" 2>&1 &
    game=$!
    # Once the quit question is answered the logo waits for a click on the window.
    while kill -0 "$game" 2>/dev/null; do
      if grep -q "answered 1" "$log"; then sleep 1; xdotool mousemove 640 500 click 1; break; fi
      sleep 0.2
    done
    wait "$game"
    echo "game exit code $?" >>"$log"' game "$log" "$program" --data-dir "$data" "$@" >>"$log" 2>&1
run=$?
cat "$log"
# The game's own exit code, which xvfb-run's trouble tidying its temporary
# files must not hide.
code=$(sed -n 's/^game exit code \([0-9]*\)$/\1/p' "$log" | tail -n 1)
[ -n "$code" ] || { echo "the game did not end by itself (xvfb-run ended with $run)"; rm -f "$log"; exit 1; }
shown=$(grep -c "sdl: window shown" "$log")
picture=$(grep -c "sdl: $expected, strip #D4D0C8, game #${GAME_COLOUR:-000000}" "$log")
asked=$(grep -c "answered 1" "$log")
rm -f "$log"
[ "$code" -eq 1 ] || { echo "the game ended with $code, not 1"; exit 1; }
[ "$shown" -eq 1 ] || { echo "the window was not shown"; exit 1; }
[ "$picture" -eq 1 ] || { echo "the window did not show the menu strip and the game as expected: $expected"; exit 1; }
[ "$asked" -eq 1 ] || { echo "the quit question was not asked"; exit 1; }
echo "window shown and quit through the quit question"
