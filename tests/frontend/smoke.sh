#!/usr/bin/env bash
# Starts the game in a virtual X display, lets it run, saves a screenshot and
# checks that the picture shows the demo scene's colours.
#   smoke.sh COLAKICK SHOT_CHECK WORKDIR
set -euo pipefail
game=$1 check=$2 work=$3
mkdir -p "$work"
rm -f "$work/out.png"
# llvmpipe is Mesa's software renderer; it is what CI has. SDL's disk driver
# writes what the game plays to a file, so the sound can be checked too.
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
rm -f "$work/audio.raw"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --frames 60 --screenshot "$work/out.png" --scene FrontendDemo | tee "$work/game.log"
grep -q "window open" "$work/game.log" || { echo "smoke: the game did not open a window"; exit 1; }
# Sky, ground and the red crate of the demo scene.
"$check" "$work/out.png" --print \
  --expect 5BB6F0:10 \
  --expect 6CCB5F:10 \
  --expect D9342B:0.3
# The demo scene plays music from its first frame: the sound must not be silence.
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/audio.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "smoke: sound RMS amplitude ${rms:-none}"
awk -v r="${rms:-0}" 'BEGIN { exit !(r > 0.01) }' || { echo "smoke: the game played no sound"; exit 1; }
