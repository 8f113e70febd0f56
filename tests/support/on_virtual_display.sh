#!/bin/sh
# Runs a command on a virtual X display of its own and ends the display with
# it. The X server picks the first display number that is free when it
# starts (-displayfd: it takes the number's lock itself, so two servers
# starting at once never share one), so that any number of window tests run
# side by side. The server keeps going when its last client leaves
# (-noreset): a server that resets then refuses a client that comes during
# the reset, as the game does after the first probe of the display has
# gone. Ends with the command's exit code; 77 (skipped) where the
# virtual X server is not installed.
#   on_virtual_display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS]
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
screen="$1"
shift
folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/log" &
server=$!
command=
trap 'kill $command "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
trap 'exit 143' INT TERM HUP
# The number is written, with a line feed, once the server takes
# connections (within 20 s).
tries=0
until grep -q '^[0-9][0-9]*$' "$folder/display" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -ge 200 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "the virtual display did not start"
    cat "$folder/log"
    exit 1
  fi
  sleep 0.1
done
# The command runs in the background, so that a signal to end (a test's
# time running out) ends it and the display at once.
DISPLAY=":$(cat "$folder/display")" "$@" &
command=$!
wait "$command"
code=$?
command=
exit "$code"
