# Sourced by the steps of the first month: the words that open the month
# (the speech windows' frame 002060) are put away with Enter, and the
# command panel must then wait for a command (908040 under its rest button)
# within a minute.
step "the month's first words put away"
sleep 3
words=0
while game_pixel_is 140 300 002060 || game_pixel_is 140 180 002060; do
  words=$((words + 1))
  [ "$words" -gt 10 ] && fail "the month's words did not go"
  xdotool windowfocus --sync "$window" key Return
  sleep 1
done
# The month start may still be telling the other rulers' news, or ask the
# player: every 10 s that the panel stays away, Enter answers yes.
waited=0
until game_pixel_is 570 160 908040; do
  waited=$((waited + 1))
  [ "$waited" -ge 600 ] && fail "the command panel did not wait for a command"
  [ $((waited % 100)) -eq 0 ] && xdotool windowfocus --sync "$window" key Return
  sleep 0.1
done
