#!/bin/sh
# Starts the game in a real window on a virtual X display (1280 x 1024, the
# software renderer) and plays it as a player would, with real input events:
# the window is asked to quit (the window manager's close, the menu's access
# key Alt+X or its kana key Alt+ﾔ, or a click on the menu item "終了"), and
# the quit question, a real message box, is answered by a click on its
# button, and the company logo then shown is clicked away. The game must end
# with exit code 1. The window must bear the game's icon. The game starts
# with the data folder DATA_DIR (an empty folder when unset).
#   window_under_xvfb.sh PROGRAM PROBE QUIT_BY WIDTHxHEIGHT SCALE LEFT TOP [game options]
# QUIT_BY: close, alt-x, alt-kana, click, or cancel-then-close (Cancel first:
# the game goes on; then the close again, answered with OK).
# PROBE is tests/shell's x_window_probe; WIDTHxHEIGHT the window expected;
# SCALE the whole scale of the picture in it and LEFT, TOP where it starts;
# a SCALE of - leaves the picture unchecked (a virtual display has no window
# manager to make a window full screen: the window keeps its size and shows
# nothing of a picture laid out for the whole screen).
if [ "$1" != "--inside" ]; then
  command -v xdotool >/dev/null 2>&1 || { echo "xdotool is not installed: skipped"; exit 77; }
  play_time=0
  # A year may hold a shown battle, which plays its days for minutes.
  [ -n "$PLAY_A_YEAR" ] && play_time=420
  # Steps that play long (PLAY_STEPS) may ask for more time.
  [ -n "$PLAY_SECONDS" ] && play_time=$PLAY_SECONDS
  # A display of its own, so that the window tests run side by side.
  exec timeout $((120 + ${QUIT_AFTER_SECONDS:-0} + play_time)) \
    sh "$(dirname "$0")/../support/on_virtual_display.sh" 1280x1024x24 sh "$0" --inside "$@"
fi
shift
program="$1" probe="$2" quit_by="$3" expected="$4" scale="$5" ox="$6" oy="$7"
shift 7
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "$*"; cat "$folder/log"; kill "$pid" 2>/dev/null; exit 1; }

# Waits up to 20 s for a command to succeed.
within() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -ge 200 ] && return 1
    sleep 0.1
  done
}
# The pointer is moved without --sync: that waits for the pointer to move,
# and when it stands there already, it waits some 15 s for nothing. The X
# server takes the move before the click that follows it.
window_named() { xdotool search --onlyvisible --name "$1" | head -n 1 | grep .; }
box_shown() { "$probe" others "$window" | grep -q .; }
pixel_is() { [ "$("$probe" pixel "$1" "$2" "$3")" = "$4" ]; }

# The virtual display may take a moment to accept connections.
within xdotool getdisplaygeometry || fail "the virtual display did not come up"
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software "$program" --data-dir "${DATA_DIR:-$folder}" "$@" >"$folder/log" 2>&1 &
pid=$!
within window_named 'Windows95$' || fail "the window was not shown"
window=$(window_named 'Windows95$')
# Full screen takes its size a moment after the window is shown.
sized() { eval "$(xdotool getwindowgeometry --shell "$window")"; [ "${WIDTH}x${HEIGHT}" = "$expected" ]; }
within sized || fail "the window is ${WIDTH}x${HEIGHT}, not $expected"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
[ "$("$probe" icon "$window")" = 32x32 ] || fail "the window has not the game's icon"
# The menu strip above the game picture.
if [ "$scale" != "-" ]; then
  within pixel_is "$window" $((ox + scale)) $((oy + scale)) D4D0C8 || fail "the menu strip is not shown"
  within pixel_is "$window" $((ox + scale)) $((oy + 21 * scale)) 000000 || fail "the game picture is not shown"
fi

# A key pressed before the window listens is lost, and so can be a key whose
# symbol xdotool first binds to a spare key code of the keyboard map: press
# again until the question comes (at most five times, 3 s apart).
press_until_asked() {
  presses=0
  until box_shown; do
    presses=$((presses + 1))
    [ "$presses" -gt 5 ] && return 0
    xdotool windowfocus --sync "$window" key "$1"
    waited=0
    while [ "$waited" -lt 30 ] && ! box_shown; do
      sleep 0.1
      waited=$((waited + 1))
    done
  done
}

ask_to_quit() {
  case "$1" in
    close) "$probe" close "$window" ;;
    alt-x) press_until_asked alt+x ;;
    alt-kana) press_until_asked alt+kana_YA ;;
    click) xdotool mousemove $((left + ox + 24 * scale)) $((top + oy + 10 * scale)) click 1 ;;
  esac
}
# Answers the quit question with its first (OK) or second (Cancel) button.
answer() {
  within box_shown || fail "the quit question was not asked"
  box=$("$probe" others "$window" | head -n 1)
  within sh -c "[ \$('$probe' buttons $box | wc -l) -eq 2 ]" || fail "the quit question has no two buttons"
  set -- $("$probe" buttons "$box" | sed -n "${1}p")
  # A click that comes before the box listens is lost: click until it goes.
  clicks=0
  while "$probe" others "$window" | grep -qx "$box"; do
    clicks=$((clicks + 1))
    [ "$clicks" -gt 40 ] && fail "the quit question did not take the click"
    xdotool mousemove --window "$box" "$1" "$2" click 1
    sleep 0.5
  done
}
ended() { ! kill -0 "$pid" 2>/dev/null; }

# Game pixels: (x, y) of the game's picture in the window, below the menu
# strip.
game_x() { echo $((ox + $1 * scale)); }
game_y() { echo $((oy + (20 + $1) * scale)); }
game_pixel_is() { pixel_is "$window" "$(game_x "$1")" "$(game_y "$2")" "$3"; }
click_game() { xdotool mousemove --window "$window" "$(game_x "$1")" "$(game_y "$2")" click 1; }
# Waits up to $1 seconds for a command to succeed.
within_seconds() {
  limit=$(($1 * 10)) tries=0
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -ge "$limit" ] && return 1
    sleep 0.1
  done
}

# With TITLE_RULERS (game points of ruler buttons, "x,y x,y") the player
# first goes from the opening film through the display size, the title's
# start menu, scenario 1, those rulers, the settings and the end conditions
# into the first month, each click once its screen shows (a pixel of its
# own), and the top-left pixel of the picture must then be the map's.
game_point() { echo "$(game_x "$1")" "$(game_y "$2")"; }
# A plain click: the press and its release come in the same instant.
game_click() {
  set -- $(game_point "$1" "$2")
  xdotool mousemove --window "$window" "$1" "$2" click 1
}
# Clicks the point until the screen of the pixel shows (at most 20 times).
# Each click is given 8 s to show its screen: on a loaded machine a window
# can take seconds to open, and a second click would land inside it.
click_until() {
  tries=0
  until game_pixel_is "$3" "$4" "$5"; do
    tries=$((tries + 1))
    [ "$tries" -gt 20 ] && return 1
    game_click "$1" "$2"
    waited=0
    while [ "$waited" -lt 80 ] && ! game_pixel_is "$3" "$4" "$5"; do
      sleep 0.1
      waited=$((waited + 1))
    done
  done
}
# Each step is logged with the time it began.
step() { echo "$(date +%s) $*"; }
# From the opening film, cut short by a click, through the display size to
# the title's start menu over its background.
to_the_start_menu() {
  step "the opening film, cut short by a click"
  film_clicks=0
  until game_pixel_is 300 236 104070; do
    film_clicks=$((film_clicks + 1))
    # A loaded machine (the sanitized build beside others) may take the
    # film's full length: up to two minutes.
    [ "$film_clicks" -gt 240 ] && fail "the display size was not offered"
    # A few clicks while the film plays, then only the wait for its end.
    if [ "$film_clicks" -le 8 ]; then
      set -- $(game_point 320 240)
      xdotool mousemove --window "$window" "$1" "$2" click 1
    fi
    sleep 0.5
  done
  step "the display size"
  click_until 300 236 300 236 000000 || fail "the title's start menu was not shown"
  within game_pixel_is 1 1 104070 || fail "the title's background was not shown"
}
if [ -n "$TITLE_RULERS" ]; then
  to_the_start_menu
  step "the start menu"
  click_until 320 186 248 145 206010 || fail "the scenarios were not offered"
  step "the scenarios"
  click_until 320 140 550 50 908040 || fail "the ruler selection was not shown"
  step "the rulers"
  for point in $TITLE_RULERS; do
    game_click "${point%,*}" "${point#*,}"
    sleep 0.5
  done
  click_until 564 54 380 156 908040 || fail "the game settings were not shown"
  step "the game settings"
  # With SHORT_DISPLAY_TIME the shortest display time (表示時間 0) is
  # chosen first, as a player in a hurry does.
  if [ -n "$SHORT_DISPLAY_TIME" ]; then
    game_click 272 307
    sleep 0.5
  fi
  click_until 396 160 300 236 B03000 || fail "the end conditions were not shown"
  step "the end conditions"
  tries=0
  while game_pixel_is 300 236 B03000; do
    tries=$((tries + 1))
    [ "$tries" -gt 10 ] && fail "the end conditions were not confirmed"
    game_click 308 147
    sleep 3
  done
  # The turn opens on the first person's seat, wherever the shuffled order
  # puts him: the map (C9B883 at its corner where the seat lies inland),
  # the month's first words (their frame 002060) or the command panel
  # (908040 under its rest button) show it has come. The month start may
  # ask the player first (a free officer offering his service): a box that
  # keeps them away for 12 s is answered with Enter, yes.
  tries=0
  until game_pixel_is 1 1 C9B883 || game_pixel_is 570 160 908040 ||
        game_pixel_is 140 300 002060 || game_pixel_is 140 180 002060; do
    tries=$((tries + 1))
    [ "$tries" -gt 600 ] && fail "the first month's map was not shown"
    [ $((tries % 120)) -eq 0 ] && xdotool windowfocus --sync "$window" key Return
    sleep 0.1
  done
  step "the first month"
fi

# With MUSIC_ROOM the player goes from the start menu into the music room
# (its sound-mode entry), plays the first piece, steps to the second (the
# top of its number's second digit lights), plays it and leaves by the exit
# button for the start menu again. The colours: the room's console 405050,
# a lit digit E0A080, the title's background 104070.
if [ -n "$MUSIC_ROOM" ]; then
  to_the_start_menu
  step "the music room"
  click_until 320 246 212 190 405050 || fail "the music room was not shown"
  sleep 0.5
  game_click 304 264
  sleep 1
  click_until 264 224 310 210 E0A080 || fail "the second piece was not shown"
  game_click 304 264
  sleep 1
  step "back to the start menu"
  click_until 304 168 1 1 104070 || fail "the start menu did not come back after the music room"
fi

# With ITEM_EDITOR the player opens the start menu's item editor (its menu's
# new-item button, 608090), begins a new weapon from the kind list with the
# keys (the form's picture button below the menu, 608090), leaves the form by
# its quit button and the question that follows with Esc, and leaves the
# editor by its menu button for the start menu.
if [ -n "$ITEM_EDITOR" ]; then
  to_the_start_menu
  step "the item editor"
  click_until 320 286 384 230 608090 || fail "the item editor's menu was not shown"
  step "a new weapon"
  tries=0
  until game_pixel_is 450 300 608090; do
    tries=$((tries + 1))
    [ "$tries" -gt 10 ] && fail "the item form was not shown"
    game_click 384 230
    sleep 1
    xdotool windowfocus --sync "$window" key Down Down Return
    sleep 1
  done
  step "the form left"
  tries=0
  while game_pixel_is 450 300 608090; do
    tries=$((tries + 1))
    [ "$tries" -gt 10 ] && fail "the item form did not close"
    game_click 436 186
    sleep 1
    xdotool windowfocus --sync "$window" key Escape
    sleep 1
  done
  within game_pixel_is 384 230 608090 || fail "the item editor's menu did not come back"
  step "back to the start menu"
  click_until 408 204 384 230 104070 || fail "the start menu did not come back after the item editor"
  within game_pixel_is 320 286 E0D0C0 || fail "the start menu was not shown after the item editor"
fi

# With FORMATIONS (after TITLE_RULERS) the person opens the information
# group's map menu and on it the formation button: the formation window of
# his ruler must show (the backdrop of its chart, E0A080, where the menu's
# map is 606060); a right click puts it away and another the menu.
right_click_until_not() {
  tries=0
  while game_pixel_is "$1" "$2" "$3"; do
    tries=$((tries + 1))
    [ "$tries" -gt 20 ] && return 1
    set -- "$1" "$2" "$3" $(game_point 630 470)
    xdotool mousemove --window "$window" "$4" "$5" click 3
    sleep 0.5
  done
}
if [ -n "$FORMATIONS" ]; then
  step "the information menu"
  click_until 508 164 180 232 606060 || fail "the information menu was not shown"
  step "the formation window"
  click_until 476 200 180 232 E0A080 || fail "the formation window was not shown"
  right_click_until_not 180 232 E0A080 || fail "the formation window did not close"
  within game_pixel_is 180 232 606060 || fail "the information menu was not shown again"
  right_click_until_not 180 232 606060 || fail "the information menu did not close"
  step "back on the map"
fi

# With TOURNAMENT the player opens the start menu's tournament entry, the
# records' top ten by wins (their lists' frames 805020, the top ten's frame
# 608090), clicks it away and leaves by right clicks for the start menu
# again (its rows E0D0C0 where the tournament's menu has its frame).
if [ -n "$TOURNAMENT" ]; then
  to_the_start_menu
  step "the tournament mode's menu"
  click_until 320 266 274 182 805020 || fail "the tournament mode's menu was not shown"
  step "the records, the top ten and its measures"
  click_until 320 265 266 212 805020 || fail "the records' menu was not shown"
  click_until 320 255 282 172 805020 || fail "the measures of the top ten were not offered"
  click_until 320 195 193 240 608090 || fail "the top ten by wins was not shown"
  # Clicked away on the spot where the measures' frame comes back.
  click_until 281 171 282 172 805020 || fail "the measures did not come back after the top ten"
  step "back to the start menu by right clicks"
  right_click_until_not 282 172 805020 || fail "the measures did not close"
  right_click_until_not 266 212 805020 || fail "the records' menu did not close"
  right_click_until_not 274 182 805020 || fail "the tournament mode's menu did not close"
  within game_pixel_is 274 182 E0D0C0 || fail "the start menu did not come back after the tournament mode"
fi

# With PLAY_STEPS (after TITLE_RULERS) the steps of that file are played in
# the first month, with the functions above.
if [ -n "$PLAY_STEPS" ]; then
  . "$PLAY_STEPS"
fi

# With DRAFT (after TITLE_RULERS) the person drafts soldiers with clicks
# alone: the military group's button, the draft in its submenu, the seat in
# the city list, the first officer in the officer list, the number pad's
# OK for the most soldiers offered, and the troop allocation's OK with the
# question that follows, until the map shows again beside the panel. The
# colours: the submenu bar and the lists 002060, the map beside the list
# C6BF8D, the pad's title bar B03000, the allocation's figures E0D0C0, the
# map under them B29C7C. The month's first words are put away before.
if [ -n "$DRAFT" ]; then
  . "$(dirname "$0")/window_steps/first_month_ready.sh"
  step "the military group"
  click_until 572 240 326 112 002060 || fail "the military submenu was not shown"
  step "the draft"
  click_until 338 124 60 200 002060 || fail "the draft's city list was not shown"
  step "the city"
  click_until 100 258 60 200 C6BF8D || fail "the city was not taken"
  within game_pixel_is 160 140 002060 || fail "the draft's officer list was not shown"
  step "the officer"
  click_until 210 258 250 160 B03000 || fail "the number pad was not shown"
  step "the number"
  click_until 251 181 160 140 E0D0C0 || fail "the troop allocation was not shown"
  step "the allocation"
  click_until 464 172 250 160 B29C7C || fail "the map did not come back after the draft"
  within game_pixel_is 570 160 908040 || fail "the command panel did not wait for the next command"
  step "drafted"
fi

# With WAR (after TITLE_RULERS) the person opens the war command by the
# command panel's war button (戦争): its list of the cities to march on
# shows (its rows 002060 where the map lay), and its cancel button (取消)
# puts it away, the command panel waiting again (908040 under its rest
# button). The month's first words are put away before.
if [ -n "$WAR" ]; then
  . "$(dirname "$0")/window_steps/first_month_ready.sh"
  step "the war command's targets"
  click_until 394 164 250 200 002060 || fail "the war command's targets were not shown"
  step "the war command cancelled"
  click_until 548 123 570 160 908040 || fail "the war command's cancel did not bring the command panel back"
fi

# With CHOOSE_FIRST_SIZE the display is wide enough for the 800 x 600 choice:
# once the opening film has ended and the list shows (up to 60 s), its first
# line, 640 x 480, is clicked until the list's frame is gone.
if [ -n "$CHOOSE_FIRST_SIZE" ]; then
  lx=$((ox + 300 * scale)) ly=$((oy + (20 + 240) * scale))
  fx=$((ox + 202 * scale)) fy=$((oy + (20 + 212) * scale))
  tries=0
  until pixel_is "$window" "$lx" "$ly" 104070; do
    tries=$((tries + 1))
    [ "$tries" -ge 600 ] && fail "the display size was not offered"
    sleep 0.1
  done
  clicks=0
  while pixel_is "$window" "$fx" "$fy" 805020; do
    clicks=$((clicks + 1))
    [ "$clicks" -gt 20 ] && fail "the display size list did not take the click"
    xdotool mousemove --window "$window" "$lx" "$ly" click 1
    sleep 0.5
  done
fi


# With PLAY_A_YEAR (after CHOOSE_FIRST_SIZE or TITLE_RULERS) the game is played as a person
# plays it: every month the rest button of the command panel clicked and the rest question answered
# yes with Enter, until the ruler's New Year words come in January; they are
# put away with Enter, and the command panel must then wait for a command.
# The colours: the question's yes button 104070, the command panel under its
# rest button 908040, the frame of the New Year words 002060. The words are
# told by their frame beside the open command panel: an officer offering his
# service speaks from a frame in the same place, with the map or his
# question where the panel would be. The year is the real clock's: the
# ruler may die of age and his heir lead on from another seat, so the map
# of January need not lie where it lay in February.
# The computer rulers act in their turns too: their envoys' proposals are
# answered like any choice, an invaded city is given up with the question's
# first button, and the sortie list of a city that must be defended takes
# its first ten officers (Down and Space ten times, Enter; Enter alone
# cannot leave a list that wants somebody chosen, and a ruler who marches
# alone is easily taken). A shown battle, known by the status strip
# along its top (202010 at its corners), is played as a player who hands it
# to the computer: the map's cells clicked until his unit stands on one of
# its places, then a cell away from the middle opens the battle menu, whose
# 委任, 全軍委任 and yes (at 315,246 and twice 315,233) let the days play on.
battle_shown() { game_pixel_is 2 2 202010 && game_pixel_is 60 2 202010 && game_pixel_is 636 38 202010; }
delegate_battle() {
  for y in 72 104 136 168 200 232 264 296 328 360 392 424 456; do
    for x in 16 48 80 112 144 176 208 240 272 368 400 432 464 496 528 560 592 624; do
      battle_shown || return 0
      click_game "$x" "$y"
      sleep 0.05
    done
  done
  for spot in "100 160" "315 246" "315 233" "315 233"; do
    battle_shown || return 0
    sleep 0.5
    click_game $spot
  done
}
# Words before the eleventh turn's rest cannot be the New Year's.
new_year_words() { [ "$months" -ge 11 ] && game_pixel_is 140 180 002060 && game_pixel_is 570 160 908040; }
if [ -n "$PLAY_A_YEAR" ]; then
  months=0
  until new_year_words; do
    months=$((months + 1))
    # A January whose words a key put away unseen is waited past to the
    # next one.
    [ "$months" -gt 26 ] && fail "no New Year came after $months turns"
    # The month start may ask the player (a free officer offering his
    # service, the people rioting) or show a report to confirm: a month
    # that keeps the panel away for 4 s is answered with Enter, yes, and
    # with a click on the riot's second choice, suppress, unless the Enter
    # has put away the last report and the New Year words have come in its
    # place. A list of officers to pick from (the heir of a ruler who died),
    # known by its sort button (E0A080), takes its first line with Down and
    # Enter.
    waited=0 battles=0
    # A colour of the map or of a city's war scene may pass for the
    # panel's for a moment: the panel must still be there half a second on.
    until sh -c "'$probe' pixel $window $(game_x 570) $(game_y 160) | grep -qx '908040\|002060'" && sleep 0.5 &&
      sh -c "'$probe' pixel $window $(game_x 570) $(game_y 160) | grep -qx '908040\|002060'"; do
      waited=$((waited + 1))
      [ "$waited" -ge 600 ] && [ "$battles" -eq 0 ] && fail "the command panel did not wait for a command in turn $months"
      [ "$waited" -ge 2400 ] && fail "the command panel did not wait for a command in turn $months after a battle"
      if [ $((waited % 40)) -eq 0 ]; then
        if battle_shown; then
          battles=$((battles + 1))
          delegate_battle
        elif game_pixel_is 440 86 E0A080; then
          xdotool windowfocus --sync "$window" key Down key Return
        elif [ $((waited % 80)) -eq 0 ]; then
          xdotool windowfocus --sync "$window" key $(printf 'Down space %.0s' 1 2 3 4 5 6 7 8 9 10) Return
        else
          xdotool windowfocus --sync "$window" key Return
          sleep 1
          new_year_words || click_game 316 244
        fi
      fi
      sleep 0.1
    done
    # In January the words follow the panel's opening at once.
    new_year_words && break
    # A click that comes before the panel listens is lost: click until the
    # question comes. A question of the turn's start placed at the pointer
    # may cover the button, and words spoken over the open panel (the
    # people's thanks in December) keep it from listening: every fifth click
    # Enter answers or puts them away; every tenth, a list that came
    # instead (an invaded city's sortie list) is answered as above.
    # The question may be slow to show after the click: a key is pressed
    # only when it has not come half a second later, lest the key answer it.
    # A battle can only come once the turn has ended (the question answered
    # by a key after all): it is handed over, and the next turn waited for.
    clicks=0 rested=
    until game_pixel_is 570 160 104070; do
      if battle_shown; then
        delegate_battle
        rested=1
        break
      fi
      clicks=$((clicks + 1))
      [ "$clicks" -gt 40 ] && fail "the rest question was not asked in turn $months"
      if [ $((clicks % 5)) -eq 0 ]; then
        sleep 0.5
        game_pixel_is 570 160 104070 && break
      fi
      if [ $((clicks % 10)) -eq 0 ]; then
        xdotool windowfocus --sync "$window" key $(printf 'Down space %.0s' 1 2 3 4 5 6 7 8 9 10) Return
      elif [ $((clicks % 5)) -eq 0 ]; then
        xdotool windowfocus --sync "$window" key Return
      fi
      game_pixel_is 570 160 104070 && break
      click_game 580 164
      sleep 0.3
    done
    [ -n "$rested" ] && continue
    xdotool windowfocus --sync "$window" key Return
    within_seconds 30 sh -c "! '$probe' pixel $window $(game_x 570) $(game_y 160) | grep -qx '908040\|104070'" ||
      fail "turn $months did not end at the rest"
  done
  xdotool windowfocus --sync "$window" key Return
  within_seconds 5 sh -c "! '$probe' pixel $window $(game_x 140) $(game_y 180) | grep -qx 002060" ||
    fail "the New Year words were not put away"
  # The map is centred on the ruler's seat, which an heir may have moved:
  # the command panel waiting for the January turn shows the game.
  within game_pixel_is 570 160 908040 || fail "the command panel does not wait for a command after a year"
fi

# With QUIT_AFTER_SECONDS the game plays on that long first, and the top-left
# pixel of its picture must then be GAME_COLOUR.
if [ -n "$QUIT_AFTER_SECONDS" ]; then
  sleep "$QUIT_AFTER_SECONDS"
  within pixel_is "$window" $((ox + scale)) $((oy + 21 * scale)) "$GAME_COLOUR" ||
    fail "the game picture is not #$GAME_COLOUR after $QUIT_AFTER_SECONDS s"
fi

case "$quit_by" in
  cancel-then-close)
    ask_to_quit close
    answer 2
    ended && fail "the game ended on Cancel"
    ask_to_quit close
    ;;
  *) ask_to_quit "$quit_by" ;;
esac
answer 1
# The logo waits for a click on the window; it ends the game.
clicks=0
until ended; do
  clicks=$((clicks + 1))
  [ "$clicks" -gt 40 ] && fail "the game did not end at a click on the logo"
  xdotool mousemove --window "$window" 320 240 click 1 2>/dev/null
  sleep 0.5
done
wait "$pid"
code=$?
[ "$code" -eq 1 ] || fail "the game ended with $code, not 1"
echo "window ${WIDTH}x${HEIGHT} shown, quit by $quit_by through the quit question"
