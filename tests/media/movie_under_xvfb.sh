#!/bin/sh
# Plays the opening in a real window on a virtual X display of its own
# (1280 x 1024, the picture at scale 2) and grabs the display two seconds in. In a window
# the movie must stand centred over the black game picture, showing a
# picture of its own, not a blank; in full screen it must fill the window.
#   movie_under_xvfb.sh PROGRAM DATA-FOLDER SHOT.png window|full-screen
program="$1"
data="$2"
shot="$3"
mode="$4"
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
command -v ffmpeg >/dev/null 2>&1 || { echo "ffmpeg is not installed: skipped"; exit 77; }
config=$(mktemp -d)
rm -f "$shot"
if [ "$mode" = full-screen ]; then
  mkdir -p "$config/oskavel"
  printf 'Software\\HALVANE\\OskavelWin95/MoviePlaySize=1\n' >"$config/oskavel/settings"
fi
XDG_CONFIG_HOME="$config" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  OSK_MOVIE_SHOT="ffmpeg -loglevel error -f x11grab -video_size 1280x1024 -i \"\$DISPLAY\" -frames:v 1 -y \"$shot\"" \
  timeout 60 sh "$(dirname "$0")/../support/on_virtual_display.sh" 1280x1024x24 "$program" --data-dir "$data" --scale 2
code=$?
rm -rf "$config"
[ "$code" -eq 0 ] || { echo "the movie window ended with $code"; exit 1; }
[ -s "$shot" ] || { echo "no grab of the display was taken"; exit 1; }
# The mean and the spread of the brightness of an area of the grab.
stats() {
  ffmpeg -loglevel error -i "$shot" -vf "crop=$1,signalstats,metadata=print:file=-" -f null - 2>/dev/null |
    sed -n 's/^lavfi\.signalstats\.\(YAVG\|YMIN\|YMAX\)=\([0-9.]*\)$/\1 \2/p' | tr '\n' ' '
}
inside=$(stats 320:200:480:412)
beside=$(stats 200:200:40:412)
echo "movie: $inside; beside it: $beside"
echo "$inside" | awk '{ for (i = 1; i < NF; i += 2) v[$i] = $(i + 1); exit !(v["YAVG"] > 60 && v["YMAX"] - v["YMIN"] > 30) }' ||
  { echo "the movie's place shows no picture"; exit 1; }
if [ "$mode" = full-screen ]; then
  echo "$beside" | awk '{ for (i = 1; i < NF; i += 2) v[$i] = $(i + 1); exit !(v["YAVG"] > 60) }' ||
    { echo "the movie does not fill the window"; exit 1; }
else
  echo "$beside" | awk '{ for (i = 1; i < NF; i += 2) v[$i] = $(i + 1); exit !(v["YAVG"] < 30) }' ||
    { echo "the game picture beside the movie is not the black it was"; exit 1; }
fi
echo "the movie shows ($mode)"
